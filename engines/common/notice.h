#pragma once
// Notices: the messages an engine shows the user while it runs (a bad argument of an
// elementary function, a report file that cannot be written). Engines never link a
// window library; the program installs a hook that shows a message box, the tests
// install a recorder, and with no hook installed a notice goes to standard error.
#include <string_view>

#include "common_api.h"

extern "C" {
enum VerdalisNoticeKind { VERDALIS_NOTICE_INFORMATION = 0, VERDALIS_NOTICE_ERROR = 1 };
typedef void (*VerdalisNoticeHook)(int kind, const char* caption, const char* text, void* context);

// Installs the hook (nullptr restores standard error). Returns the previous hook.
VD_COMMON_API VerdalisNoticeHook verdalis_set_notice_hook(VerdalisNoticeHook hook, void* context);
// The hook installed now and, through `context` when not null, its context.
VD_COMMON_API VerdalisNoticeHook verdalis_notice_hook(void** context);

// 1 when the latest engine run ended early because its report could not be written
// (the run raised a notice and returned without results), else 0.
VD_COMMON_API int verdalis_last_run_failed(void);
}

namespace vd {
enum class NoticeKind { Information = VERDALIS_NOTICE_INFORMATION, Error = VERDALIS_NOTICE_ERROR };
VD_COMMON_API void notice(NoticeKind kind, std::string_view caption, std::string_view text);
}  // namespace vd
