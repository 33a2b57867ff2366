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
};

using TWebWindowMaker = std::function<std::unique_ptr<TWebWindowContent>(TWindowsObject* Object)>;

void RegisterWebWindow(const std::string& ClassName, TWebWindowMaker Maker);
// The maker of the class, or null.
const TWebWindowMaker* WebWindowMaker(const char* ClassName);
