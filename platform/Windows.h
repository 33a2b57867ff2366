// Basic types and numbers of the window layer.
#pragma once

#include <cstdint>
#include <string>

// The 16-bit unsigned word of control ids, notification codes and check
// states.
using Word = std::uint16_t;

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
inline constexpr unsigned mb_TypeMask = 0x000F;
inline constexpr unsigned mb_IconMask = 0x00F0;
inline constexpr unsigned mb_IconStop = 0x0010;
inline constexpr unsigned mb_IconQuestion = 0x0020;
inline constexpr unsigned mb_IconExclamation = 0x0030;
inline constexpr unsigned mb_IconInformation = 0x0040;

// Message numbers of the command routing.
inline constexpr unsigned id_First = 0x8000;  // + control id
inline constexpr unsigned nf_First = 0x9000;  // + notification code
inline constexpr unsigned cm_First = 0xA000;  // + menu command

// Transfer directions.
inline constexpr Word tf_GetData = 1;
inline constexpr Word tf_SetData = 2;

// Check states of check boxes and radio buttons.
inline constexpr Word bf_Unchecked = 0;
inline constexpr Word bf_Checked = 1;

// Window messages that the layer passes to window objects.
inline constexpr unsigned wm_Destroy = 0x0002;
inline constexpr unsigned wm_Activate = 0x0006;
inline constexpr unsigned wm_Close = 0x0010;
inline constexpr unsigned wm_Command = 0x0111;
inline constexpr Word wa_Inactive = 0;

// Notification codes of controls (in a wm_Command).
inline constexpr Word bn_Clicked = 0;
inline constexpr Word en_Change = 0x0300;

// Show commands.
inline constexpr int sw_Hide = 0;
inline constexpr int sw_ShowNormal = 1;
inline constexpr int sw_ShowMinimized = 2;

// Window styles.
inline constexpr unsigned long ws_Popup = 0x80000000UL;
inline constexpr unsigned long ws_Child = 0x40000000UL;
inline constexpr unsigned long ws_Visible = 0x10000000UL;
inline constexpr unsigned long ws_Disabled = 0x08000000UL;
inline constexpr unsigned long ws_Caption = 0x00C00000UL;
inline constexpr unsigned long ws_Border = 0x00800000UL;
inline constexpr unsigned long ws_SysMenu = 0x00080000UL;
inline constexpr unsigned long ws_ThickFrame = 0x00040000UL;
inline constexpr unsigned long ws_Group = 0x00020000UL;        // child windows
inline constexpr unsigned long ws_TabStop = 0x00010000UL;      // child windows
inline constexpr unsigned long ws_MinimizeBox = 0x00020000UL;  // top-level windows
inline constexpr unsigned long ws_MaximizeBox = 0x00010000UL;  // top-level windows

// Dialog styles.
inline constexpr unsigned long ds_SetFont = 0x0040UL;
inline constexpr unsigned long ds_ModalFrame = 0x0080UL;

// Static, edit and button control styles.
inline constexpr unsigned long ss_Left = 0x0000UL;
inline constexpr unsigned long ss_Center = 0x0001UL;
inline constexpr unsigned long ss_Right = 0x0002UL;
inline constexpr unsigned long ss_BlackFrame = 0x0007UL;
inline constexpr unsigned long ss_TypeMask = 0x000FUL;
inline constexpr unsigned long es_Left = 0x0000UL;
// Not set on the form's edits, which keep their text unscrolled; the window
// system does not read it.
inline constexpr unsigned long es_AutoHScroll = 0x0080UL;
inline constexpr unsigned long bs_PushButton = 0x0000UL;
inline constexpr unsigned long bs_DefPushButton = 0x0001UL;
inline constexpr unsigned long bs_AutoCheckBox = 0x0003UL;
inline constexpr unsigned long bs_GroupBox = 0x0007UL;
inline constexpr unsigned long bs_AutoRadioButton = 0x0009UL;
inline constexpr unsigned long bs_TypeMask = 0x000FUL;

// Menu item flags.
inline constexpr unsigned mf_Popup = 0x0010;
inline constexpr unsigned mf_End = 0x0080;

// Error codes of window creation.
inline constexpr int em_InvalidWindow = -1;
inline constexpr int em_InvalidMainWindow = -5;

// A resource name: an integer resource id or a string, kept as a copy. The
// program's resources have ids only, so a string (even an empty one) names
// none of them.
class TResName {
 public:
  TResName(int Id) : isId_(true), id_(Id) {}
  TResName(const char* Name) : isId_(false), id_(0), name_(Name ? Name : "") {}
  bool IsId() const { return isId_; }
  int Id() const { return id_; }
  const std::string& Name() const { return name_; }

 private:
  bool isId_;
  int id_;
  std::string name_;
};
