// Preloaded into a program under test: notes the moment each window (X drawable) first receives
// painted pixels from the program, with the peak memory of the process at that moment, and
// writes one line "<monotonic ns> <drawable> <peak kB> <window title>" to the file named by
// TURVALO_PAINT_PROBE (a pipe the benchmark reads). Qt's X11 back end hands every painted
// frame to the server through one of the three drawing calls below, and sets a window's title
// as a UTF-8 text property before it maps the window.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

// The few types of libxcb's calls, spelled out so that no X development files are needed.
extern "C" {
struct xcb_connection_t;
struct xcb_void_cookie_t
{
    unsigned int sequence;
};
typedef uint32_t xcb_drawable_t;
typedef uint32_t xcb_gcontext_t;

enum { MaxSeen = 64, MaxTitle = 120 };
namespace {
uint32_t seen[MaxSeen];
int seenCount;
int probeFd = -2;

struct Title
{
    uint32_t window;
    char text[MaxTitle];
};
Title titles[MaxSeen];
int titleCount;

const char *titleOf(uint32_t window)
{
    for (int i = titleCount - 1; i >= 0; --i) {
        if (titles[i].window == window)
            return titles[i].text;
    }
    return "";
}
} // namespace

static long peakKb(void)
{
    int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[4096];
    ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0)
        return -1;
    text[n] = '\0';
    const char *line = strstr(text, "VmHWM:");
    return line ? strtol(line + 6, nullptr, 10) : -1;
}

static void note(uint32_t drawable)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    for (int i = 0; i < seenCount; ++i) {
        if (seen[i] == drawable)
            return;
    }
    if (seenCount < MaxSeen)
        seen[seenCount++] = drawable;
    if (probeFd == -2) {
        const char *path = getenv("TURVALO_PAINT_PROBE");
        probeFd = path ? open(path, O_WRONLY | O_CLOEXEC) : -1;
    }
    if (probeFd < 0)
        return;
    char line[96 + MaxTitle];
    const int length = snprintf(line, sizeof line, "%lld %u %ld %s\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                                static_cast<unsigned>(drawable), peakKb(), titleOf(drawable));
    if (length > 0)
        (void)!write(probeFd, line, static_cast<size_t>(length));
}

// The real call: Qt's platform plugin and the xcb libraries it needs are loaded privately, so
// when they are not found after this library they are looked up in the library itself.
void *nextCall(const char *name, const char *library)
{
    if (void *call = dlsym(RTLD_NEXT, name))
        return call;
    void *handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    return handle ? dlsym(handle, name) : nullptr;
}

#define NEXT(name, library) reinterpret_cast<name##_fn>(nextCall(#name, library))

typedef xcb_void_cookie_t (*xcb_put_image_fn)(xcb_connection_t *, uint8_t, xcb_drawable_t,
                                              xcb_gcontext_t, uint16_t, uint16_t, int16_t, int16_t,
                                              uint8_t, uint8_t, uint32_t, const uint8_t *);
xcb_void_cookie_t xcb_put_image(xcb_connection_t *c, uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t x,
                                int16_t y, uint8_t pad, uint8_t depth, uint32_t length,
                                const uint8_t *data)
{
    static xcb_put_image_fn next;
    if (!next)
        next = NEXT(xcb_put_image, "libxcb.so.1");
    xcb_void_cookie_t cookie
        = next(c, format, drawable, gc, width, height, x, y, pad, depth, length, data);
    note(drawable);
    return cookie;
}

typedef xcb_void_cookie_t (*xcb_shm_put_image_fn)(xcb_connection_t *, xcb_drawable_t,
                                                  xcb_gcontext_t, uint16_t, uint16_t, uint16_t,
                                                  uint16_t, uint16_t, uint16_t, int16_t, int16_t,
                                                  uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t totalWidth, uint16_t totalHeight, uint16_t srcX,
                                    uint16_t srcY, uint16_t srcWidth, uint16_t srcHeight,
                                    int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                    uint8_t sendEvent, uint32_t segment, uint32_t offset)
{
    static xcb_shm_put_image_fn next;
    if (!next)
        next = NEXT(xcb_shm_put_image, "libxcb-shm.so.0");
    xcb_void_cookie_t cookie
        = next(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX,
               dstY, depth, format, sendEvent, segment, offset);
    note(drawable);
    return cookie;
}

typedef xcb_void_cookie_t (*xcb_change_property_fn)(xcb_connection_t *, uint8_t, uint32_t, uint32_t,
                                                    uint32_t, uint8_t, uint32_t, const void *);
xcb_void_cookie_t xcb_change_property(xcb_connection_t *c, uint8_t mode, uint32_t window,
                                      uint32_t property, uint32_t type, uint8_t format,
                                      uint32_t length, const void *data)
{
    static xcb_change_property_fn next;
    if (!next)
        next = NEXT(xcb_change_property, "libxcb.so.1");
    // 31 is the predefined atom STRING (class names, roles); titles come as UTF8_STRING.
    if (format == 8 && type != 31 && length > 0 && titleCount < MaxSeen) {
        Title &title = titles[titleCount++];
        title.window = window;
        const uint32_t n = length < MaxTitle - 1 ? length : MaxTitle - 1;
        memcpy(title.text, data, n);
        title.text[n] = '\0';
        for (uint32_t i = 0; i < n; ++i) {
            if (title.text[i] == '\n')
                title.text[i] = ' ';
        }
    }
    return next(c, mode, window, property, type, format, length, data);
}

typedef xcb_void_cookie_t (*xcb_copy_area_fn)(xcb_connection_t *, xcb_drawable_t, xcb_drawable_t,
                                              xcb_gcontext_t, int16_t, int16_t, int16_t, int16_t,
                                              uint16_t, uint16_t);
xcb_void_cookie_t xcb_copy_area(xcb_connection_t *c, xcb_drawable_t source, xcb_drawable_t target,
                                xcb_gcontext_t gc, int16_t srcX, int16_t srcY, int16_t dstX,
                                int16_t dstY, uint16_t width, uint16_t height)
{
    static xcb_copy_area_fn next;
    if (!next)
        next = NEXT(xcb_copy_area, "libxcb.so.1");
    xcb_void_cookie_t cookie = next(c, source, target, gc, srcX, srcY, dstX, dstY, width, height);
    note(target);
    return cookie;
}

} // extern "C"
