// Basic types and numbers of the window layer.
#pragma once

#include <cstdint>
#include <string>

#include "math/KVTTypes.h"

// A window handle; the layer's implementation gives it meaning.
struct TWindowHandle;
using HWND = TWindowHandle*;

// Dialog end codes and standard control ids.
inline constexpr int id_Ok = 1;
inline constexpr int id_Cancel = 2;
inline constexpr int id_Yes = 6;
inline constexpr int id_No = 7;

// Message box styles.
inline constexpr unsigned mb_Ok = 0x0000;
inline constexpr unsigned mb_YesNo = 0x0004;
inline constexpr unsigned mb_IconStop = 0x0010;
inline constexpr unsigned mb_IconExclamation = 0x0030;
inline constexpr unsigned mb_IconInformation = 0x0040;

// Message numbers of the command routing.
inline constexpr unsigned id_First = 0x8000;  // + control id
inline constexpr unsigned nf_First = 0x9000;  // + notification code
inline constexpr unsigned cm_First = 0xA000;  // + menu command

// Transfer directions.
inline constexpr Word tf_SizeData = 0;
inline constexpr Word tf_GetData = 1;
inline constexpr Word tf_SetData = 2;

// Check states of check boxes and radio buttons.
inline constexpr Word bf_Unchecked = 0;
inline constexpr Word bf_Checked = 1;

// Error codes of window creation.
inline constexpr int em_InvalidWindow = -1;
inline constexpr int em_InvalidMainWindow = -5;

// A resource name: an integer resource id or a string.
class TResName {
 public:
  TResName(int Id) : id_(Id) {}
  TResName(const char* Name) : id_(0), name_(Name ? Name : "") {}
  bool IsId() const { return name_.empty(); }
  int Id() const { return id_; }
  const std::string& Name() const { return name_; }

 private:
  int id_;
  std::string name_;
};
