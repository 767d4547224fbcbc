#pragma once
// Export markers. Engines are built with hidden visibility; the common library exports
// what the engines call, and each engine library exports exactly its entry point.
#if defined(VERDALIS_COMMON_BUILD)
#define VD_COMMON_API __attribute__((visibility("default")))
#else
#define VD_COMMON_API
#endif

// Declares an engine's entry point: extern "C", exported, returns nothing.
#define VERDALIS_ENGINE_ENTRY extern "C" __attribute__((visibility("default"))) void
