#ifndef ZOVPrtHole_h
#define ZOVPrtHole_h
// The hole's builder: revolves the hole's profile (the type adapter's polyline) a full turn about
// the hole axis and relimits it by the depth limit; the operator cuts the body before the hole
// itself when there is one. A limit that is not a plain length writes the depth reached back into
// the depth parameter. Thread parameters are checked against the drill.
#include "ZOVPrtContourShape.h"

class ZOVMathPoint;
class ZOVMathVector;
class ZOVTopRevol;
class ZOVIVogParm;
struct ZOVPrtHoleRun;

class ZOVPrtHole : public ZOVPrtContourShape {
 public:
  explicit ZOVPrtHole(ZOVBaseUnknown* iOwner);
  ~ZOVPrtHole() override;

  // A hole without depth limit gets its two limits, its diameter (1), thread depth (1), thread
  // diameter and pitch (0) parameters and its configuration; any other hole is left as it is.
  void InitSpecification(const ZOVUnicodeString& iTypeName) override;
  int ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) override;

  // Thread checks of a threaded hole: "PrtHoleInp7" for a thread diameter that does not exceed the
  // drill's by the length tolerance, "PrtHoleInp1" for a thread deeper than the hole.
  void CheckThreadParameters();
  // Stores the extent of the revolution from the origin along the direction, snapped to the length
  // tolerance, as the depth; a failed measure or a depth within the tolerance writes nothing.
  void UpdateDepthFromOperator(const ZOVMathPoint& iOrigin, const ZOVMathVector& iDirection, ZOVIVogParm* iDepth,
                               ZOVTopRevol* iOperator);

 private:
  void ReadInputs(ZOVPrtHoleRun& r);
  // The top limit's mode, flag, geometry, body and element (the sketch's support for a top of that
  // type); "PrtProfileInp1" for a support that no longer resolves.
  void ReadTopLimit(ZOVPrtHoleRun& r);
  // "PrtHoleInp1" for a hole far larger than the body it drills, before anything is built.
  void CheckSizeAgainstBody(const ZOVPrtHoleRun& r);
  void RunRevolution(ZOVPrtHoleRun& r);
  void StoreResult(ZOVPrtHoleRun& r);
};

#endif
