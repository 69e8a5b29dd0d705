// Built into the game and its unit tests in the sanitizer build only. The leak checker names the
// library of each allocation when the process ends, and cannot once that library has been unloaded:
// the GL driver's allocations would then be anonymous and no suppression could single them out. So
// no library is ever unloaded in that build; what a driver keeps until exit stays reachable, and any
// real leak of its own is still named by its library in tests/lsan.supp, which the build compiles in
// (ZIBOU_LSAN_SUPPRESSIONS) so that every run of the game and the tests reads it without being told.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return ZIBOU_LSAN_SUPPRESSIONS; }
// The table of suppressions used says nothing of the game's own; a run is quiet unless it leaks.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
