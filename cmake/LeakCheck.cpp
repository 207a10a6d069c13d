// Linked into every program that is built with AddressSanitizer.

// The leak check runs at exit, after SDL has unloaded the graphics driver. Whatever only the driver's globals pointed
// at would then count as leaked, by code that has no name any more. So libraries stay loaded.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL's search for the desktop's message bus leaves one block behind in that library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
