// Linked into every program and test of the sanitizer build, so that a run by
// hand behaves as the one in tools/test. ASAN_OPTIONS and UBSAN_OPTIONS in the
// environment still override single flags (tools/soak sets log_path).

extern "C" {

const char *__asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:"
           "strict_init_order=1";
}

// Without it a failed check prints one line with no way to tell where it came from.
const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Each entry is a leak found in a library, with no frame of ours on its stack.
const char *__lsan_default_suppressions()
{
    // Qt's D-Bus thread (started on xcb, not offscreen) leaves 1032 bytes of
    // libdbus's read buffer at exit; the stack is libdbus, Qt6DBus, QThread.
    // glibc's newlocale keeps the search list it builds from LOCPATH (LOCPATH,
    // ':', /usr/lib/locale) when a C++ program makes a named std::locale; the
    // comma-locale tests set LOCPATH. The default unwinder loses the stack
    // above argz_add_sep, so that is the frame matched: a pattern matches
    // anywhere in a frame's name, so this one holds for glibc's internal
    // __argz_add_sep (llvm-symbolizer) and its exported argz_add_sep (no
    // symbolizer) alike. The libdbus entry matches the module, which is known
    // with or without a symbolizer.
    return "leak:libdbus-1.so\n"
           "leak:argz_add_sep\n";
}

} // extern "C"
