#ifndef ZOVTransfoManager_h
#define ZOVTransfoManager_h
// Images of geometry by a transformation: objects are added, the run makes the image of each (a new
// object of the factory, held by it: remove it when done; a body's image is a new body), and the image
// of an object is read back. The type is kept for its caller (50 and others alike).
// Run throws ZOVTopOpInError SingularTransformation for a transformation the modeller cannot apply.
#include <vector>

#include "ZOVMathTransformation.h"
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTransfoManager : public ZOVTopOperator {
 public:
  ZOVTransfoManager(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVMathTransformation& iTransformation, int iType);
  ~ZOVTransfoManager() override;
  int GetType() const { return _type; }
  // Points, curves, surfaces and bodies; others, and null, are ignored.
  void Add(ZOVGeometry* iObject);
  // The image of an added object after the run, else null.
  ZOVGeometry* ReadImage(ZOVGeometry* iObject) const;
  HRESULT ReadImage(ZOVGeometry* iObject, ZOVGeometry*& oImage) const;

 protected:
  void RunOperator() override;

 private:
  ZOVMathTransformation _transformation;
  int _type;
  std::vector<std::pair<ZOVGeometry_var, ZOVGeometry*>> _objects;
};

// Null without factory.
ZOV_EXPORT ZOVTransfoManager* ZOVCreateTransfoManager(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                      const ZOVMathTransformation& iTransformation, int iType = 50);

#endif
