// Linked into sanitized programs only. Once a graphics driver has been unloaded, all that its own globals
// pointed at looks leaked. Keeping it loaded lets the leak check stay on, with nothing suppressed.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
