#ifndef ZOVPrtMoveServices_h
#define ZOVPrtMoveServices_h
// What the host's move, switch and drag commands ask before they act on a feature: its body and
// polarity, whether two bodies are joined by boolean operations, whether a body may take removing
// features, whether a move puts the feature inside material, whether a profile and a direction fit,
// the material side of a face; and two clean-ups (a feature's sketch taken out of it, its build
// warning taken out of the part's report).
#include "ZOVBrpScope.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtPart.h"
#include "ZOVISpecObject.h"
#include "ZOVMathVector.h"
#include "ZOVTopology.h"

// The body (or set) holding the feature, and its polarity ("PrtAdd" when it tells none). E_FAIL for
// a null feature.
ZOV_EXPORT HRESULT RetrieveFeatureToolPolarity(const ZOVISpecObject_var& iFeature, ZOVUnicodeString& oPolarity,
                                               ZOVISpecObject_var& oTool);
// Whether body B is operated into body A, directly or through a chain of boolean operations, and
// the operation lying in A. E_FAIL for a null body or a body B that no operation consumes.
ZOV_EXPORT HRESULT CheckIfToolsAreOperated(const ZOVISpecObject_var& iToolA, const ZOVISpecObject_var& iToolB,
                                           unsigned char& oOperated, ZOVISpecObject_var& oOperation);
// Whether the body may receive features of the part (left unchanged: this platform has no set
// services to tell). S_OK.
ZOV_EXPORT HRESULT CheckIfToolValidForHixFeature(const ZOVISpecObject_var& iTool, unsigned char& oValid);
// Whether a removing feature may go where the object (a feature, or a B-rep reference: its feature)
// is: not into the main body before any shape feature. S_OK.
ZOV_EXPORT HRESULT IsNegativeFeatureAllowed(const ZOVBaseUnknown_var& iObject, unsigned char& oAllowed);
// Whether the feature's own shape shares a volume with the body before it. E_FAIL when either is
// missing or the part's geometry cannot be reached.
ZOV_EXPORT HRESULT IsMoveInsideMaterial(const ZOVISpecObject_var& iFeature, unsigned char& oInside);
// False when the direction (a line, or a plane's normal) lies in the profile's plane (a sketch or a
// planar element); true otherwise, also when either cannot be read. S_OK.
ZOV_EXPORT HRESULT CheckCompliancyProfileDirection(const ZOVBaseUnknown_var& iProfile,
                                                   const ZOVBaseUnknown_var& iDirection, unsigned char& oCompliant);
// The face's normal pointing out of the material of the feature's result, at the point's own
// parameter for a point on a surface, else inside the face. E_FAIL for a null feature or face, or
// no result.
ZOV_EXPORT HRESULT RetrieveMaterialOrientedNormal(const ZOVISpecObject_var& iFeature, const ZOVFace_var& iFace,
                                                  const ZOVPoint* iPoint, ZOVMathVector& oNormal);
// The node, in the feature's own scope, of a face picked on its result (the node of the result
// itself when the own shape has none naming it). E_FAIL when the element selects no single node.
ZOV_EXPORT HRESULT RetrieveNodeOfFaceInFeature(const ZOVISpecObject_var& iFeature, ZOVIBRepAccess* iSelected,
                                               ZOVBrpNode& oNode);
// The limit a picked face belongs to: 1 for the end cap, 2 for the start cap, 0 for another face.
// The status of RetrieveNodeOfFaceInFeature.
ZOV_EXPORT HRESULT RetrieveTypeOfLimit(const ZOVISpecObject_var& iFeature, ZOVIBRepAccess* iSelected, int& oLimit);
// The hole parameter that made a picked face of a hole: the label of the face's first ancestor in
// the scope of the hole's type object (0 when unlabelled). E_FAIL for a feature that is no hole or
// whose type object has no scope.
ZOV_EXPORT HRESULT RetrieveHoleTypeParameter(const ZOVISpecObject_var& iHole, ZOVIBRepAccess* iSelected,
                                             int& oParameter);
// The extrusion domain of a multi-pad or multi-pocket whose element names a picked face, with its
// end (first) and start (second) limits. E_FAIL when no domain names it.
ZOV_EXPORT HRESULT RetrieveSelectedDomainAndAssociatedLimit(const ZOVISpecObject_var& iFeature,
                                                            ZOVIBRepAccess* iSelected, ZOVISpecObject_var& oDomain,
                                                            ZOVISpecObject_var& oFirstLimit,
                                                            ZOVISpecObject_var& oSecondLimit);
// The face of the feature's result that its limit 1 (end) or 2 (start) made, decoded, and a point of
// it. E_FAIL for another number, a null feature, or no such face in the result.
ZOV_EXPORT HRESULT RetrieveLimitSketchBasedBrepAccess(const ZOVISpecObject_var& iFeature, int iLimit,
                                                      ZOVIBRepAccess_var& oElement, ZOVMathPoint& oPoint);
// The sketches of a pad, pocket, shaft or groove that sit inside it move under its father. S_OK.
ZOV_EXPORT HRESULT RemoveAgregationOfSketch(const ZOVISpecObject_var& iFeature);
// The feature's build warning taken out of the part's synchronisation-failure report. S_OK.
ZOV_EXPORT HRESULT RemoveBuildSketchBasedWarning(const ZOVIPrtPart_var& iPart, const ZOVISpecObject_var& iFeature);

#endif
