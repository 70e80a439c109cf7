#ifndef ZOVBooleanCheck_h
#define ZOVBooleanCheck_h
// What a boolean's result may be, checked before it is stored. A result is refused when:
//   - a face it made (one the body does not have) is not valid, with its edges and vertices;
//   - its volume lies outside what the operation can give: a removal neither grows the body nor
//     takes more than its tools hold, a union neither shrinks it nor adds more than its tools hold,
//     an intersection is no larger than the body or any tool and never negative;
//   - it keeps the body's volume while a tool reaches inside the body (outside it, for a union);
//   - it holds more solids than the operation can make of its inputs (a removal or intersection
//     more than the body's, a union more than the body's and the tools' together) and is then not a
//     valid set of solids each bounding a volume.
// What changed is checked, not the whole body: the volume by the divergence shares of the faces the
// result made less those of the body's faces it lost (copies of one face placed by rigid motions
// share one integration), the validity by the faces made (a face with many loops by its new edges;
// a tool's face kept whole once for all its copies). The whole result is checked only on a doubt.
#include <string>
#include <vector>

#include <TopoDS_Shape.hxx>

#include "ZOVDynBoolean.h"

// True when the result of the boolean of iType of iBody with iTools may be stored; false with the
// reason otherwise.
ZOV_EXPORT bool ZOVOccCheckBooleanResult(ZOVDynBooleanType iType, const TopoDS_Shape& iBody,
                                         const std::vector<TopoDS_Shape>& iTools, const TopoDS_Shape& iResult,
                                         std::string& oWhy);

// How many results the check refused since the start (ZOVDynBoolean::GetRefusalCount).
ZOV_EXPORT long ZOVOccBooleanRefusals();

#endif
