/*
 * Keeps one counted reference to a picture from construction to destruction, and compares two
 * textures by picture content.
 */
#include "ZOVTexturePixelImage.h"

ZOVTexturePixelImage::ZOVTexturePixelImage(ZOVPixelImage* iImage) : _image(iImage) {
  if (_image) _image->AddRef();
}

ZOVTexturePixelImage::~ZOVTexturePixelImage() {
  if (_image) _image->Release();
}

int ZOVTexturePixelImage::IsEqual(const ZOVTexturePixelImage& iOther) const {
  // With a null on either side the pointers decide: two empty textures are equal, an empty and a
  // filled one are not.
  if (!_image || !iOther._image) return _image == iOther._image;
  return _image->HasSamePixels(*iOther._image) ? 1 : 0;
}
