// The program's resources as data: dialog templates, menus and icons,
// from which the window system builds its windows. Positions and sizes of
// dialogs are in dialog units.
#pragma once

#include <span>

#include "platform/Windows.h"

// The id of a control that the program never addresses.
inline constexpr int id_Unused = -1;

struct TDlgItemTemplate {
  int Id;
  const char* ClassName;  // "STATIC", "EDIT" or "BUTTON"
  const char* Text;
  unsigned long Style;  // ws_Child and ws_Visible included
  int x, y, cx, cy;
};

struct TDlgTemplate {
  int Id;
  unsigned long Style;
  int x, y, cx, cy;       // window position; size of the client area
  int MenuId;             // 0: no menu
  const char* ClassName;  // nullptr: the standard dialog class
  const char* Caption;
  int PointSize;  // with ds_SetFont: the dialog font
  const char* FaceName;
  std::span<const TDlgItemTemplate> Items;  // in template order
};

// A menu as a flat list: a popup item is followed by its items; mf_End
// marks the last item of each level.
struct TMenuItemTemplate {
  unsigned Flags;
  int Command;  // 0 for a popup
  const char* Text;
};

struct TMenuTemplate {
  int Id;
  std::span<const TMenuItemTemplate> Items;
};

// An icon as an XPM text image.
struct TIconTemplate {
  int Id;
  const char* const* Xpm;
};

struct TResourceTable {
  std::span<const TDlgTemplate> Dialogs;
  std::span<const TMenuTemplate> Menus;
  std::span<const TIconTemplate> Icons;

  const TDlgTemplate* FindDialog(const TResName& Name) const {
    if (!Name.IsId()) return nullptr;
    for (const TDlgTemplate& d : Dialogs)
      if (d.Id == Name.Id()) return &d;
    return nullptr;
  }
  const TMenuTemplate* FindMenu(int Id) const {
    for (const TMenuTemplate& m : Menus)
      if (m.Id == Id) return &m;
    return nullptr;
  }
  const TIconTemplate* FindIcon(int Id) const {
    for (const TIconTemplate& i : Icons)
      if (i.Id == Id) return &i;
    return nullptr;
  }
};
