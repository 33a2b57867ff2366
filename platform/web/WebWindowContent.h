// What a window of a class of its own shows on the page: the window system
// makes the window, its content fills it from the window's object, anew
// on each InvalidateWindow. The program registers a content per class.
#pragma once

#include <functional>
#include <memory>
#include <string>

class TWindowsObject;

class TWebWindowContent {
 public:
  virtual ~TWebWindowContent() = default;
  virtual std::string Caption() const = 0;
  // Fills the window (its parts, by name: see DomPart) from the object.
  virtual void Refresh(int Window) = 0;
  // A drawing of the window has a box of Width x Height CSS pixels now, on
  // a page whose text is FontSize pixels high.
  virtual void Resize(int Window, int Width, int Height, int FontSize) {
    (void)Window, (void)Width, (void)Height, (void)FontSize;
  }
  // A table of rows on demand (DomRowsTable) shows rows From to To - 1:
  // give them with DomRows.
  virtual void Rows(int Window, int From, int To) { (void)Window, (void)From, (void)To; }
  // Input in a control the content made (with handles from NewWebHandles):
  // a command from control Control with Id and notification Code, or Enter
  // in Control. True when the content took it; otherwise the window's
  // object gets it.
  virtual bool Command(int Window, int Id, int Control, int Code) {
    return (void)Window, (void)Id, (void)Control, (void)Code, false;
  }
  virtual bool Enter(int Window, int Control) { return (void)Window, (void)Control, false; }
  // The window appears for the first time: the content may set the focus.
  virtual void Shown(int Window) { (void)Window; }
};

// Count new element handles in a row, unique among all the window system's
// elements: the first of them.
int NewWebHandles(int Count = 1);

using TWebWindowMaker = std::function<std::unique_ptr<TWebWindowContent>(TWindowsObject* Object)>;

void RegisterWebWindow(const std::string& ClassName, TWebWindowMaker Maker);
// The maker of the class, or null.
const TWebWindowMaker* WebWindowMaker(const char* ClassName);
