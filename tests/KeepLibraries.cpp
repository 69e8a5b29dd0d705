// Built into the unit tests of the sanitizer build only. The leak checker names the library of each
// allocation when the process ends, and cannot once that library has been unloaded: the GL driver's
// allocations would then be anonymous and no suppression could single them out. So no library is
// ever unloaded in that build; what a driver keeps until exit stays reachable, and any real leak of
// its own is still named by its library in tests/lsan.supp.
extern "C" int dlclose(void*) { return 0; }
