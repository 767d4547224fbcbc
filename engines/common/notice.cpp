/*
 * Keeps one hook and its context for the whole process and hands each notice to it, or to standard
 * error when none is set.
 */
#include "notice.h"

#include <cstdio>
#include <string>

namespace {
VerdalisNoticeHook g_hook = nullptr;
void* g_context = nullptr;
}  // namespace

extern "C" VerdalisNoticeHook verdalis_set_notice_hook(VerdalisNoticeHook hook, void* context) {
  VerdalisNoticeHook previous = g_hook;
  g_hook = hook;
  g_context = context;
  return previous;
}

extern "C" VerdalisNoticeHook verdalis_notice_hook(void** context) {
  if (context) *context = g_context;
  return g_hook;
}

namespace vd {

void notice(NoticeKind kind, std::string_view caption, std::string_view text) {
  // Copied because a string_view need not end in a null, as the C strings passed on must.
  const std::string c(caption), t(text);
  if (g_hook) {
    g_hook(static_cast<int>(kind), c.c_str(), t.c_str(), g_context);
  } else {
    std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
  }
}

}  // namespace vd
