/* Reads the pixels of the X screen once and answers questions about them, one
 * line of output per question. Used by the end-to-end test to watch the real
 * game without taking a whole screenshot each time.
 *
 *   pixel X Y              the colour at X, Y as RRGGBB
 *   run Y COLOUR MIN       the first and last x of the first run of at least
 *                          MIN pixels of COLOUR on row Y, "-1 -1" if none
 *   count X Y W H COLOUR   how many pixels of the rectangle have COLOUR
 *   hash X Y W H           a hash of the rectangle's pixels, as hex
 *   same X Y W H FILE      how many pixels of the rectangle differ from the
 *                          same rectangle of FILE, an 800 x 600 binary PPM
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static XImage* img;
static int width, height;

static unsigned long rgb(int x, int y) {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFFul;
  unsigned long p = XGetPixel(img, x, y);
  /* A 24-bit TrueColor visual, as Xvfb gives: red, green, blue masks. */
  unsigned long r = (p & img->red_mask) >> __builtin_ctzl(img->red_mask);
  unsigned long g = (p & img->green_mask) >> __builtin_ctzl(img->green_mask);
  unsigned long b = (p & img->blue_mask) >> __builtin_ctzl(img->blue_mask);
  return (r << 16) | (g << 8) | b;
}

/* The pixels of a binary PPM (P6, 8 bits a channel) as RRGGBB values. */
static unsigned long* readPpm(const char* path, int* w, int* h) {
  FILE* f = fopen(path, "rb");
  if (!f) return NULL;
  int maxval = 0;
  if (fscanf(f, "P6 %d %d %d", w, h, &maxval) != 3 || maxval != 255 || fgetc(f) == EOF) {
    fclose(f);
    return NULL;
  }
  size_t n = (size_t)*w * (size_t)*h;
  unsigned char* raw = malloc(n * 3);
  unsigned long* px = malloc(n * sizeof *px);
  if (!raw || !px || fread(raw, 3, n, f) != n) {
    free(raw);
    free(px);
    fclose(f);
    return NULL;
  }
  for (size_t i = 0; i < n; ++i)
    px[i] = ((unsigned long)raw[3 * i] << 16) | ((unsigned long)raw[3 * i + 1] << 8) | raw[3 * i + 2];
  free(raw);
  fclose(f);
  return px;
}

static int need(int argc, int i, int n) {
  if (i + n >= argc) {
    fprintf(stderr, "xprobe: missing arguments\n");
    exit(2);
  }
  return i + 1;
}

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "xprobe: no display\n");
    return 1;
  }
  Window root = DefaultRootWindow(d);
  XWindowAttributes a;
  XGetWindowAttributes(d, root, &a);
  width = a.width;
  height = a.height;
  img = XGetImage(d, root, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
  if (!img) {
    fprintf(stderr, "xprobe: cannot read the screen\n");
    return 1;
  }
  for (int i = 1; i < argc;) {
    const char* cmd = argv[i];
    if (!strcmp(cmd, "pixel")) {
      int k = need(argc, i, 2);
      printf("%06lX\n", rgb(atoi(argv[k]), atoi(argv[k + 1])));
      i = k + 2;
    } else if (!strcmp(cmd, "run")) {
      int k = need(argc, i, 3);
      int y = atoi(argv[k]), min = atoi(argv[k + 2]);
      unsigned long colour = strtoul(argv[k + 1], NULL, 16);
      int start = -1, end = -1, len = 0;
      for (int x = 0; x < width; ++x) {
        len = rgb(x, y) == colour ? len + 1 : 0;
        if (len >= min && start < 0) start = x - min + 1;
        if (start >= 0 && len == 0) break;
        if (start >= 0) end = x;
      }
      printf("%d %d\n", start, end);
      i = k + 3;
    } else if (!strcmp(cmd, "count") || !strcmp(cmd, "hash")) {
      int isCount = !strcmp(cmd, "count");
      int k = need(argc, i, isCount ? 5 : 4);
      int x0 = atoi(argv[k]), y0 = atoi(argv[k + 1]), w = atoi(argv[k + 2]), h = atoi(argv[k + 3]);
      unsigned long colour = isCount ? strtoul(argv[k + 4], NULL, 16) : 0;
      long n = 0;
      uint64_t hash = 1469598103934665603ull;
      for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
          unsigned long p = rgb(x, y);
          n += p == colour;
          for (int s = 0; s < 24; s += 8) hash = (hash ^ ((p >> s) & 0xFF)) * 1099511628211ull;
        }
      if (isCount)
        printf("%ld\n", n);
      else
        printf("%016llx\n", (unsigned long long)hash);
      i = k + (isCount ? 5 : 4);
    } else if (!strcmp(cmd, "same")) {
      int k = need(argc, i, 5);
      int x0 = atoi(argv[k]), y0 = atoi(argv[k + 1]), w = atoi(argv[k + 2]), h = atoi(argv[k + 3]);
      int rw = 0, rh = 0;
      unsigned long* ref = readPpm(argv[k + 4], &rw, &rh);
      if (!ref) {
        fprintf(stderr, "xprobe: cannot read %s\n", argv[k + 4]);
        return 2;
      }
      long differ = 0;
      for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
          differ += x < 0 || y < 0 || x >= rw || y >= rh || rgb(x, y) != ref[(size_t)y * rw + x];
      free(ref);
      printf("%ld\n", differ);
      i = k + 5;
    } else {
      fprintf(stderr, "xprobe: unknown question %s\n", cmd);
      return 2;
    }
  }
  XDestroyImage(img);
  XCloseDisplay(d);
  return 0;
}
