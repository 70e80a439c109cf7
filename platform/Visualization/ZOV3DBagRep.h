#ifndef ZOV3DBagRep_h
#define ZOV3DBagRep_h
// A bag of 3D representations drawn over the part; it owns the representations added to it.
#include <memory>
#include <vector>

#include "ZOVMathPoint.h"
#include "ZOVRep.h"

class ZOV_EXPORT ZOV3DBagRep : public ZOVRep {
 public:
  // An edge of the bag as drawn: its length and centre with its graphic attributes.
  struct EdgeRep {
    double length = 0.0;
    ZOVMathPoint centre;
    ZOVGraphicAttributeSet attributes;
  };

  ZOV3DBagRep();
  ~ZOV3DBagRep() override;
  // Takes the representation; 0, E_FAIL without one.
  HRESULT AddChild(ZOVRep* iChild);
  int GetNbChildren() const { return (int)_children.size(); }
  // The representation at a position from 1, null outside.
  const ZOVRep* GetChild(int iPosition) const;
  // The edge representations among the children, in order.
  std::vector<EdgeRep> GetEdges() const;

 private:
  std::vector<std::unique_ptr<ZOVRep>> _children;
};

#endif
