#ifndef ZOVGraphicMaterial_h
#define ZOVGraphicMaterial_h
// The graphic material of a rendering effect: its colours (ambient 0, diffuse 1, specular 2, each
// red, green, blue from 0 to 1), coefficients (0 to 5), texture picture, texture function and the
// mapping operator that lays the texture on the faces.
#include <memory>

#include "ZOVMappingOperator.h"
#include "ZOVTexturePixelImage.h"

class ZOV_EXPORT ZOVGraphicMaterial {
 public:
  ZOVGraphicMaterial() = default;
  ~ZOVGraphicMaterial();
  ZOVGraphicMaterial(const ZOVGraphicMaterial&) = delete;
  ZOVGraphicMaterial& operator=(const ZOVGraphicMaterial&) = delete;

  // The material holds the operator (one reference added); null removes it.
  void SetMappingOperator(ZOVMappingOperator* iOperator);
  ZOVMappingOperator* GetMappingOperator() const { return _mapping; }
  // The material owns the picture from then on; null removes it.
  void SetTexture(ZOVTexturePixelImage* iTexture) { _texture.reset(iTexture); }
  const ZOVTexturePixelImage* GetTexture() const { return _texture.get(); }
  void SetTextureFunction(int iFunction) { _textureFunction = iFunction; }
  int GetTextureFunction() const { return _textureFunction; }
  // Indices outside 0-2 (colours) or 0-5 (coefficients) are ignored; reads give 0 there.
  void SetColor(int iIndex, float iRed, float iGreen, float iBlue);
  void GetColor(int iIndex, float& oRed, float& oGreen, float& oBlue) const;
  void SetCoefficient(int iIndex, float iValue);
  float GetCoefficient(int iIndex) const;

 private:
  ZOVMappingOperator* _mapping = nullptr;
  std::unique_ptr<ZOVTexturePixelImage> _texture;
  int _textureFunction = 0;
  float _colors[3][3] = {{0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}, {0.0f, 0.0f, 0.0f}};
  float _coefficients[6] = {0, 0, 0, 0, 0, 0};
};

#endif
