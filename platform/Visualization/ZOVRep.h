#ifndef ZOVRep_h
#define ZOVRep_h
// A representation the host's visualization draws. This host draws nothing: a representation keeps
// what it was told (inheritance mode, its four display settings, its graphic attributes) for the
// caller to read back.
#include "ZOVBaseUnknown.h"
#include "ZOVGraphicAttributeSet.h"

class ZOV_EXPORT ZOVRep {
 public:
  ZOVRep();
  virtual ~ZOVRep();
  ZOVRep(const ZOVRep&) = delete;
  ZOVRep& operator=(const ZOVRep&) = delete;

  // Which attributes the representation's children take from it; a new mode replaces the last.
  void SetInheritanceMode(int iMode) { _inheritanceMode = iMode; }
  int GetInheritanceMode() const { return _inheritanceMode; }

  // The four display settings, in this order: visibility and pick modes, opacity (0-255), line type,
  // line thickness.
  void SetShowMode(int iShow, int iPick) { _show = iShow, _pick = iPick; }
  void SetOpacity(int iOpacity) { _opacity = iOpacity; }
  void SetLineType(int iType) { _lineType = iType; }
  void SetThickness(int iThickness) { _thickness = iThickness; }
  void GetShowMode(int& oShow, int& oPick) const { oShow = _show, oPick = _pick; }
  int GetOpacity() const { return _opacity; }
  int GetLineType() const { return _lineType; }
  int GetThickness() const { return _thickness; }

  void SetGraphicAttributeSet(const ZOVGraphicAttributeSet& iSet) { _attributes = iSet; }
  ZOVGraphicAttributeSet GetGraphicAttributeSet() const { return _attributes; }

 private:
  int _inheritanceMode = 0;
  int _show = 1, _pick = 1, _opacity = 255, _lineType = 0, _thickness = 1;
  ZOVGraphicAttributeSet _attributes;
};

#endif
