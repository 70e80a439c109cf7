#ifndef ZOVPrtPrismLimitData_h
#define ZOVPrtPrismLimitData_h
// One limit of an extrusion as the prism builds read it and hand it to the platform's prism
// operator: the limit computes its limiting element, the values are taken (the cells with a
// reference of their own, so they outlive the limit's reset) and the limit is reset.
//
//   ZOVPrtPrismLimitData end;
//   ZOVPrtReadPrismLimit(endLimit, end);           // throws the limit's input errors
//   ZOVPrtGivePrismLimit(prism, 1, end, ZOVPrtOperatorLimitMode(end.mode, booleanType));
//                                                  // index 0 the start, 1 the end
#include "ZOVDynBoolean.h"
#include "ZOVISpecObject.h"
#include "ZOVLists.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVTopLimit.h"
#include "ZOVTopology.h"

class ZOVTopExtrude;

struct ZOV_EXPORT ZOVPrtPrismLimitData {
  int read = 0;            // 1 once a limit was read
  int mode = 0;            // limiting mode (ZOVPrtLimitingMode): 0 length, 1 element, 2 to 4 current solid
  double extent = 0.0;     // the length for mode 0, else the offset
  int supportType = 0;     // 0 a geometric element, 2 a solid body
  int hasOffset = 0;       // 1 when |offset| > 0 (element modes only)
  int limitType = -1;      // the limit's type code
  ZOVBaseUnknown_var geometry;
  ZOVListVal<ZOVCell_var> cells;
  ZOVBaseUnknown_var body;
  ZOVBaseUnknown_var feature;

  // Persistent tags of the cells (null ones skipped), else of the geometry; empty for mode 0.
  void GetTags(ZOVRawCollint& ioTags) const;
  // Persistent tag of the body; 0 when there is none (or mode 0).
  unsigned int GetBodyTag() const;
};

// Reads the limit (an object answering ZOVIPrtLimit; anything else leaves the data as it is, mode 0
// and extent 0). Errors of the limit computation pass on after the limit was reset.
ZOV_EXPORT void ZOVPrtReadPrismLimit(const ZOVISpecObject_var& iLimit, ZOVPrtPrismLimitData& ioData);
// The operator's limit of that mode for the data: by its cells (appended to oCells, which it points
// to) when it has some, else by its geometry (none for a length), with its extent, body, support
// type and offset flag.
ZOV_EXPORT ZOVTopLimit ZOVPrtTopLimitOf(const ZOVPrtPrismLimitData& iData, ZOVTopLimitMode iMode, ZOVListPtrZOVCell& oCells);
// Gives the limit to the operator under the index with that mode: by its cells when it has some,
// else by its geometry (none for a length), with its extent, body, support type and offset flag.
ZOV_EXPORT void ZOVPrtGivePrismLimit(ZOVTopExtrude* iOperator, int iIndex, const ZOVPrtPrismLimitData& iData,
                                     ZOVTopLimitMode iMode);
// The operator's mode for a limiting mode under the feature's effective boolean: a through-all
// limit of a union (pad, multi-pad) is taken as up to next, so the solid does not stand out of the
// current solid; a removal (pocket, multi-pocket) goes through.
ZOV_EXPORT ZOVTopLimitMode ZOVPrtOperatorLimitMode(int iLimitingMode, ZOVDynBooleanType iBooleanType);
// Appends the limiting features of the start and end limits that are not lengths to the objects of
// a procedural report: under MfKeyBottom and MfKeyTop, or their Geometry forms for an up-to-plane
// limit.
ZOV_EXPORT void ZOVPrtAppendLimitFeatures(const ZOVPrtPrismLimitData& iStart, const ZOVPrtPrismLimitData& iEnd,
                                          ZOVListValZOVBaseUnknown_var& ioObjects, ZOVListValZOVUnicodeString& ioKeys);

#endif
