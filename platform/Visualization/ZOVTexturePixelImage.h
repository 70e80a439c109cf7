#ifndef ZOVTexturePixelImage_h
#define ZOVTexturePixelImage_h
// The picture of a texture: a pixel image held (one reference) by the material's texture.
#include "ZOVPixelImage.h"

class ZOV_EXPORT ZOVTexturePixelImage {
 public:
  // Holds the image (one reference added); null gives an empty texture.
  explicit ZOVTexturePixelImage(ZOVPixelImage* iImage);
  ~ZOVTexturePixelImage();
  ZOVTexturePixelImage(const ZOVTexturePixelImage&) = delete;
  ZOVTexturePixelImage& operator=(const ZOVTexturePixelImage&) = delete;

  const ZOVPixelImage* GetImage() const { return _image; }
  // Same size, format and pixels.
  int IsEqual(const ZOVTexturePixelImage& iOther) const;

 private:
  ZOVPixelImage* _image;
};

#endif
