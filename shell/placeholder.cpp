// Keeps the shell library non-empty while it has no other sources.
namespace verdalis_shell_detail { int placeholder = 0; }
