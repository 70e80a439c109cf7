/*
 * Reads PNG files into tightly packed 8-bit RGB or RGBA pixels, and pastes, scales and compares
 * such images. All operations address a pixel as (row * width + column) * bytes per pixel, so rows
 * carry no padding.
 */
#include "ZOVPixelImage.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

// Negative sizes become 0 and a format other than RGBA becomes RGB; pixels start at zero, which in
// RGBA also means zero alpha.
ZOVPixelImage::ZOVPixelImage(int iWidth, int iHeight, int iFormat)
    : _width(std::max(0, iWidth)), _height(std::max(0, iHeight)), _format(iFormat == RGBA ? RGBA : RGB) {
  _pixels.assign((size_t)_width * _height * BytesPerPixel(), 0);
}

ZOVPixelImage* ZOVPixelImage::CreateFromFile(const char* iPath, int, int) {
  if (!iPath) return nullptr;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(iPath, "rb"), &std::fclose);
  if (!file) return nullptr;
  unsigned char signature[8];
  // These eight bytes are consumed here, which is why png_set_sig_bytes must tell libpng to skip
  // them.
  if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8)) return nullptr;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return nullptr;
  }
  // Set after setjmp and read in its error branch: volatile.
  ZOVPixelImage* volatile image = nullptr;
  // Declared before setjmp so that a jump back from libpng does not pass over its construction and
  // the normal cleanup still runs.
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    // libpng reports a damaged file here.
    if (image) image->Release();
    png_destroy_read_struct(&png, &info, nullptr);
    return nullptr;
  }
  png_init_io(png, file.get());
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  int colour = png_get_color_type(png, info);
  // Everything becomes 8-bit RGB or RGBA.
  png_set_strip_16(png);
  png_set_packing(png);
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_gray_to_rgb(png);
  }
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  // Must follow the transformations and come before the channel count is read: a palette image
  // with transparency then reports 4 channels, not 1.
  png_read_update_info(png, info);
  int channels = png_get_channels(png, info);
  // At most 16384 a side, so the largest RGBA image takes 2^30 bytes.
  const png_uint_32 kLimit = 1u << 14;
  if (width == 0 || height == 0 || width > kLimit || height > kLimit || (channels != 3 && channels != 4)) {
    png_destroy_read_struct(&png, &info, nullptr);
    return nullptr;
  }
  ZOVPixelImage* made = new ZOVPixelImage((int)width, (int)height, channels == 4 ? RGBA : RGB);
  image = made;
  rows.resize(height);
  // Each row pointer aims into the image's own buffer, so libpng decodes in place with no copy
  // afterwards.
  for (png_uint_32 r = 0; r < height; ++r) rows[r] = made->_pixels.data() + (size_t)r * width * channels;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return made;
}

// Source pixels falling outside are skipped, so with iColumn -2 the first two source columns are
// lost. Pixels are replaced, not blended: alpha is copied between RGBA images, set to 255 from
// RGB, and dropped when the target is RGB.
void ZOVPixelImage::InsertPixelImage(const ZOVPixelImage& iImage, int iColumn, int iRow, int) {
  const int in = iImage.BytesPerPixel(), out = BytesPerPixel();
  for (int y = 0; y < iImage._height; ++y) {
    int ty = iRow + y;
    if (ty < 0 || ty >= _height) continue;
    for (int x = 0; x < iImage._width; ++x) {
      int tx = iColumn + x;
      if (tx < 0 || tx >= _width) continue;
      const unsigned char* s = iImage._pixels.data() + ((size_t)y * iImage._width + x) * in;
      unsigned char* d = _pixels.data() + ((size_t)ty * _width + tx) * out;
      d[0] = s[0], d[1] = s[1], d[2] = s[2];
      if (out == 4) d[3] = in == 4 ? s[3] : 255;
    }
  }
}

ZOVPixelImage* ZOVPixelImage::CreateZoomedImage(float iFactor, int iMode) const {
  // Written as a negated comparison so that NaN is refused too.
  if (!(iFactor > 0.0f) || !std::isfinite(iFactor)) return nullptr;
  // A side never shrinks below one pixel: width 3 at factor 0.1 rounds to 0 and becomes 1.
  int w = std::max(1, (int)std::lround(_width * (double)iFactor));
  int h = std::max(1, (int)std::lround(_height * (double)iFactor));
  auto* zoomed = new ZOVPixelImage(w, h, _format);
  // An empty source has no pixel to sample, so the zero-filled result is returned.
  if (_width == 0 || _height == 0) return zoomed;
  const int bytes = BytesPerPixel();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* d = zoomed->_pixels.data() + ((size_t)y * w + x) * bytes;
      int x0 = (int)((long long)x * _width / w), y0 = (int)((long long)y * _height / h);
      // Every mode but 2 copies the single source pixel at the scaled position.
      if (iMode != 2) {
        const unsigned char* s = _pixels.data() + ((size_t)y0 * _width + x0) * bytes;
        std::copy(s, s + bytes, d);
        continue;
      }
      // Mode 2 averages a box of source pixels. Going from width 5 to 2, the boxes are columns 0
      // to 1 and 2 to 4; the minimum of one column keeps the box from being empty when enlarging.
      int x1 = std::max(x0 + 1, (int)((long long)(x + 1) * _width / w));
      int y1 = std::max(y0 + 1, (int)((long long)(y + 1) * _height / h));
      for (int c = 0; c < bytes; ++c) {
        long sum = 0, count = 0;
        for (int sy = y0; sy < y1 && sy < _height; ++sy)
          for (int sx = x0; sx < x1 && sx < _width; ++sx, ++count) sum += _pixels[((size_t)sy * _width + sx) * bytes + c];
        // Adding half the count rounds to nearest: a sum of 5 over 2 pixels gives 3.
        d[c] = (unsigned char)(count ? (sum + count / 2) / count : 0);
      }
    }
  return zoomed;
}

// Sizes are compared as well as bytes, since 2 by 3 and 3 by 2 images can hold the same bytes.
bool ZOVPixelImage::HasSamePixels(const ZOVPixelImage& iOther) const {
  return _width == iOther._width && _height == iOther._height && _format == iOther._format &&
         _pixels == iOther._pixels;
}
