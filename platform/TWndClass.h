// What a window class is made of. GetWindowClass fills in every field as
// a dialog window's class has it; the window system reads only the class
// name and the icon, and builds the rest (cursor, background, the menu from
// the dialog template) its own way.
#pragma once

struct TWndClass {
  unsigned style = 0;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  int hIcon = 0;          // icon resource id; 0 for none
  int hCursor = 0;        // 0: the arrow cursor
  int hbrBackground = 0;  // system colour index + 1
  const char* lpszMenuName = nullptr;
  const char* lpszClassName = nullptr;
};

inline constexpr unsigned cs_VRedraw = 0x0001;
inline constexpr unsigned cs_HRedraw = 0x0002;
inline constexpr int color_Window = 5;
inline constexpr int DlgWindowExtra = 30;

// A window class of this name, redrawn whole on resizing, on the window
// background.
inline TWndClass StandardWindowClass(const char* ClassName) {
  TWndClass wndClass;
  wndClass.style = cs_HRedraw | cs_VRedraw;
  wndClass.hbrBackground = color_Window + 1;
  wndClass.lpszClassName = ClassName;
  return wndClass;
}
