#include "platform/web/WebWindowContent.h"

#include <map>

namespace {

std::map<std::string, TWebWindowMaker>& Makers() {
  static std::map<std::string, TWebWindowMaker> makers;
  return makers;
}

}  // namespace

int NewWebHandles(int Count) {
  static int next = 1;
  const int first = next;
  next += Count;
  return first;
}

void RegisterWebWindow(const std::string& ClassName, TWebWindowMaker Maker) {
  Makers()[ClassName] = std::move(Maker);
}

const TWebWindowMaker* WebWindowMaker(const char* ClassName) {
  if (!ClassName) return nullptr;
  auto maker = Makers().find(ClassName);
  return maker == Makers().end() ? nullptr : &maker->second;
}
