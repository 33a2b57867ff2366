// Building a dialog's elements from its template.
#include <algorithm>
#include <cstring>

#include "platform/web/WebPeer.h"
#include "platform/web/WebWindowSystem.h"

namespace {

bool IsClass(const TDlgItemTemplate& Item, const char* Name) {
  return Item.ClassName && std::strcmp(Item.ClassName, Name) == 0;
}

unsigned long ButtonType(const TDlgItemTemplate& Item) { return Item.Style & bs_TypeMask; }

bool IsGroupBox(const TDlgItemTemplate& Item) {
  return IsClass(Item, "BUTTON") && ButtonType(Item) == bs_GroupBox;
}

bool IsFrame(const TDlgItemTemplate& Item) {
  return !IsClass(Item, "EDIT") && !IsClass(Item, "BUTTON") &&
         (Item.Style & ss_TypeMask) == ss_BlackFrame;
}

bool IsStatic(const TDlgItemTemplate& Item) {
  return !IsClass(Item, "EDIT") && !IsClass(Item, "BUTTON") && !IsFrame(Item);
}

bool IsChoice(const TDlgItemTemplate& Item) {
  return IsClass(Item, "BUTTON") &&
         (ButtonType(Item) == bs_AutoRadioButton || ButtonType(Item) == bs_AutoCheckBox);
}

bool IsPush(const TDlgItemTemplate& Item) {
  return IsClass(Item, "BUTTON") &&
         (ButtonType(Item) == bs_PushButton || ButtonType(Item) == bs_DefPushButton);
}

// What an element is labelled by: a static text just before an edit or
// before a static that the program writes into (the answer "P =").
bool Labels(const TDlgItemTemplate& Item, const TDlgItemTemplate* Next) {
  return IsStatic(Item) && Item.Id == id_Unused && Next &&
         (IsClass(*Next, "EDIT") || (IsStatic(*Next) && Next->Id != id_Unused));
}

bool Inside(const TDlgItemTemplate& Inner, const TDlgItemTemplate& Outer) {
  return Inner.x >= Outer.x && Inner.y >= Outer.y && Inner.x + Inner.cx <= Outer.x + Outer.cx &&
         Inner.y + Inner.cy <= Outer.y + Outer.cy;
}

bool SameLine(const TDlgItemTemplate& A, const TDlgItemTemplate& B) {
  return A.y < B.y + B.cy && B.y < A.y + A.cy;
}

TWebControlKind KindOf(const TDlgItemTemplate& Item, const TDlgItemTemplate* Next) {
  if (IsClass(Item, "EDIT")) return TWebControlKind::Edit;
  if (IsClass(Item, "BUTTON")) {
    switch (ButtonType(Item)) {
      case bs_AutoRadioButton: return TWebControlKind::RadioButton;
      case bs_AutoCheckBox: return TWebControlKind::CheckBox;
      default: return TWebControlKind::PushButton;
    }
  }
  if (Labels(Item, Next)) return TWebControlKind::Label;
  if (Item.Id != id_Unused) return TWebControlKind::Output;
  return TWebControlKind::Static;
}

int Flags(const TDlgItemTemplate& Item) {
  int flags = 0;
  if (IsPush(Item) && ButtonType(Item) == bs_DefPushButton) flags |= wf_Default;
  if (Item.Style & ws_Disabled) flags |= wf_Disabled;
  if (!(Item.Style & ws_Visible)) flags |= wf_Hidden;
  return flags;
}

// Runs of rows that hold texts only (the explanation's paragraphs) read
// from the top down, whatever their template order, for the eye and for a
// screen reader alike; the rest keeps it, and with it the tab order.
template <typename TTops>
void OrderTextRows(TTops& Tops) {
  bool moved = false;
  for (size_t i = 0; i < Tops.size();) {
    size_t end = i;
    while (end < Tops.size() && Tops[end].TextOnly) ++end;
    if (end > i + 1) {
      auto from = Tops.begin() + static_cast<std::ptrdiff_t>(i);
      auto to = Tops.begin() + static_cast<std::ptrdiff_t>(end);
      moved = moved || !std::is_sorted(from, to, [](auto& A, auto& B) { return A.y < B.y; });
      std::stable_sort(from, to, [](auto& A, auto& B) { return A.y < B.y; });
    }
    i = end > i ? end : i + 1;
  }
  if (!moved) return;
  for (const auto& top : Tops) DomMoveToEnd(top.Handle);
}

}  // namespace

void TWebWindowSystem::BuildMenu(TWindow& Window, const TMenuTemplate& Menu) {
  DomMenu(Window.Handle);
  for (const TMenuItemTemplate& item : Menu.Items) {
    if (item.Flags & mf_Popup)
      DomPopup(Window.Handle, item.Text);
    else
      DomMenuItem(Window.Handle, item.Text, item.Command);
  }
}

// Template order is kept: it is the tab order and the reading order. A
// group box holds the items inside its rectangle; items side by side, and
// push buttons that follow each other, share a row; a black frame marks
// the rows inside it. Each radio button and check box is a row of its own.
void TWebWindowSystem::BuildControls(TWindow& Window, const TDlgTemplate& Template) {
  const auto& items = Template.Items;
  const int first = NewWebHandles(static_cast<int>(items.size()));
  struct TRow {
    int Handle;
    const TDlgItemTemplate* First;
  };
  std::vector<TRow> rows;
  // The rows and group boxes of the client area, in template order; a row
  // of texts only reads in the order of the texts' places.
  struct TTop {
    int Handle;
    int y;
    bool TextOnly;
  };
  std::vector<TTop> tops;
  const TDlgItemTemplate* box = nullptr;
  int boxHandle = 0;
  const TDlgItemTemplate* previous = nullptr;
  int row = 0;
  int rowParent = 0;
  int group = first;
  for (size_t i = 0; i < items.size(); ++i) {
    const TDlgItemTemplate& item = items[i];
    const TDlgItemTemplate* next = i + 1 < items.size() ? &items[i + 1] : nullptr;
    const int handle = first + static_cast<int>(i);
    if (i == 0 || (item.Style & ws_Group)) group = handle;
    if (IsFrame(item)) continue;
    if (box && !Inside(item, *box)) box = nullptr;
    if (IsGroupBox(item)) {
      box = &item;
      boxHandle = handle;
      DomGroupBox(Window.Handle, handle, 0, item.Text ? item.Text : "");
      tops.push_back({handle, item.y, false});
      previous = nullptr;
      continue;
    }
    int parent = box ? boxHandle : 0;
    const bool joins =
        previous && row && rowParent == parent && !IsChoice(item) &&
        ((SameLine(item, *previous) && !IsPush(item)) || (IsPush(item) && IsPush(*previous)));
    if (!joins) {
      row = NewHandle();
      rowParent = parent;
      DomRow(Window.Handle, row, parent);
      rows.push_back({row, &item});
      if (!parent) tops.push_back({row, item.y, true});
    }
    const TWebControlKind kind = KindOf(item, next);
    if (!parent && kind != TWebControlKind::Static && kind != TWebControlKind::Label &&
        kind != TWebControlKind::Output)
      tops.back().TextOnly = false;
    DomControl(Window.Handle, handle, row, kind, item.Text ? item.Text : "", item.Id, group,
               kind == TWebControlKind::Label ? handle + 1 : 0, Flags(item));
    std::unique_ptr<TControlPeer> peer;
    if (kind != TWebControlKind::Label)
      peer = std::make_unique<TWebPeer>(handle, kind == TWebControlKind::Edit);
    Window.Controls.push_back(TControl{&item, handle, std::move(peer)});
    owners_[handle] = Window.Handle;
    previous = &item;
  }
  for (const TDlgItemTemplate& item : items)
    if (IsFrame(item))
      for (const TRow& r : rows)
        if (Inside(*r.First, item)) DomAddClass(r.Handle, "kvt-kader");
  OrderTextRows(tops);
}
