#pragma once
// Whether an engine takes its real arguments as 32-bit values. Most engines do; a binding
// whose real arguments are all 64-bit says so once:
//     static constexpr bool kReal64Only = true;
// and the window base then lets values beyond the 32-bit range (about 3.4E38) through.
namespace vb {

template <class Engine>
constexpr bool takesReal32() {
  if constexpr (requires { Engine::kReal64Only; })
    return !Engine::kReal64Only;
  else
    return true;
}

}  // namespace vb
