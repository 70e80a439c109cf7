#ifndef ZOVPixelImage_h
#define ZOVPixelImage_h
// A picture in memory: rows from the top, pixels of 8-bit channels. Formats: 2 three bytes a pixel
// (red, green, blue), 3 four bytes (with alpha). Reference counted: made with one reference.
#include <vector>

#include "ZOVTypes.h"

class ZOV_EXPORT ZOVPixelImage {
 public:
  enum Format { RGB = 2, RGBA = 3 };
  // A picture of that size and format, its pixels zero.
  ZOVPixelImage(int iWidth, int iHeight, int iFormat);

  // Reads a PNG file into an RGB or RGBA picture; null when the file cannot be opened or read.
  // iReadOnly and iMode are kept for the callers; every picture here is writable.
  static ZOVPixelImage* CreateFromFile(const char* iPath, int iReadOnly = 1, int iMode = 0);

  void AddRef() { ++_refs; }
  void Release() {
    if (--_refs <= 0) delete this;
  }

  void GetSize(int& oWidth, int& oHeight) const {
    oWidth = _width;
    oHeight = _height;
  }
  int GetFormat() const { return _format; }
  int GetBitsPerPixel() const { return 8 * BytesPerPixel(); }
  int BytesPerPixel() const { return _format == RGBA ? 4 : 3; }
  unsigned char* GetPixelsToModify() { return _pixels.data(); }
  const unsigned char* GetPixels() const { return _pixels.data(); }

  // Copies the picture in with its top left corner at (iColumn, iRow); the part outside this one
  // is dropped. A picture of the other format is converted pixel by pixel (alpha dropped or 255).
  void InsertPixelImage(const ZOVPixelImage& iImage, int iColumn, int iRow, int iMode = 0);
  // A new picture scaled by the factor in both directions (at least one pixel each way); mode 2
  // averages the source pixels a target pixel covers, any other mode takes the nearest one.
  ZOVPixelImage* CreateZoomedImage(float iFactor, int iMode) const;

  bool HasSamePixels(const ZOVPixelImage& iOther) const;

 private:
  ~ZOVPixelImage() = default;
  ZOVPixelImage(const ZOVPixelImage&) = delete;
  ZOVPixelImage& operator=(const ZOVPixelImage&) = delete;

  int _width, _height, _format;
  int _refs = 1;
  std::vector<unsigned char> _pixels;
};

#endif
