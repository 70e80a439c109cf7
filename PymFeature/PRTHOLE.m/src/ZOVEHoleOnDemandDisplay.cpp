// The text a hole shows as a technological result on demand: its name, type, standard size,
// position, dimensions with their tolerances, and its thread.
#include "ZOVIAlias.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVICounterDrilledHole.h"
#include "ZOVICounterSunkHole.h"
#include "ZOVIHoleLimit.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtCDSHoleManagement.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVITTRSOnDemandDisplay.h"
#include "ZOVITaperedHole.h"
#include "ZOVKeySetPym.h"
#include "ZOVMsgCatalog.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtDisplayLineServices.h"

namespace {

ZOVUnicodeString Label(const char* iKey) { return ZOVMsgCatalog::BuildMessage("ZOVTerTechDisplayAttributes", iKey); }

ZOVUnicodeString Triple(const double iXyz[3]) { return FormatDisplayTriple(iXyz); }

}  // namespace

class ZOVEHoleOnDemandDisplay : public ZOVETTRSOnDemandDisplayAdapt {
  ZOVDeclareClass;

 public:
  HRESULT GetDisplayText(ZOVUnicodeString& ioText) override {
    ZOVINewHole_var hole(GetImpl());
    if (!hole) return S_OK;
    ZOVBaseUnknown* owner = GetImpl();
    ZOVIVogMagnitude_var length(ZOVParmDictionary::LengthType()), angle(ZOVParmDictionary::AngleType());
    ZOVIAlias_var alias(owner);
    ioText += Label("Name") + "=" + (alias ? alias->GetAlias() : ZOVUnicodeString()) + "\n";
    int type = -1;
    hole->GetType(type);
    static const char* const kTypes[] = {"Simple", "Tapered", "Counterbored", "Countersunk", "Counterdrilled"};
    ioText += Label("Type") + "=" + ZOVMsgCatalog::BuildMessage("ZOVTerTechDisplayAttributes",
                                                                 type >= 0 && type <= 4 ? kTypes[type] : "") +
              "\n";
    ZOVUnicodeString description;
    if (ZOVIPrtHoleManagement_var management = ZOVIPrtHoleManagement_var(owner))
      management->GetGeometricDescription(description);
    if (description.GetLengthInChar() > 0) ioText += Label("GeometricDescription") + "=" + description + "\n";
    ZOVMathPoint origin;
    ZOVMathVector direction;
    hole->GetOriginAndDirection(origin, direction);
    double xyz[3];
    origin.GetCoord(xyz);
    ioText += Label("Origin") + "=" + Triple(xyz) + "\n";
    direction.GetCoord(xyz);
    ioText += Label("Direction") + "=" + Triple(xyz) + "\n";

    ZOVISpecObject_var limitObject;
    hole->GetLimit(limitObject);
    ZOVIHoleLimit_var limit(limitObject.get());
    ZOVIVogParm_var diameter, counterDiameter, sinkDiameter, depth, counterDepth, coneAngle, bottomAngle;
    hole->GetDiameter(diameter);
    if (limit) limit->GetLengthParm(depth);
    switch (type) {
      case 1:
        ZOVITaperedHole_var(owner)->GetTaperedAngle(coneAngle);
        break;
      case 2:
        ZOVICounterBoredHole_var(owner)->GetCounterBoredDiameter(counterDiameter);
        ZOVICounterBoredHole_var(owner)->GetCounterBoredDepth(counterDepth);
        break;
      case 3:
        ZOVICounterSunkHole_var(owner)->GetCounterSunkDepth(counterDepth);
        ZOVICounterSunkHole_var(owner)->GetCounterSunkAngle(coneAngle);
        break;
      case 4:
        ZOVICounterDrilledHole_var(owner)->GetCounterDrilledDiameter(counterDiameter);
        ZOVIPrtCDSHoleManagement_var(owner)->GetCounterDrilledSinkDiameter(sinkDiameter);
        ZOVICounterDrilledHole_var(owner)->GetCounterDrilledDepth(counterDepth);
        ZOVICounterDrilledHole_var(owner)->GetCounterDrilledAngle(coneAngle);
        break;
      default:
        break;
    }
    int bottom = 0;
    hole->GetBottomType(bottom);
    if (limit && bottom == 1) limit->GetBottomAngleParm(bottomAngle);
    const struct {
      const ZOVIVogParm_var& parm;
      const ZOVIVogMagnitude_var& magnitude;
      const char* key;
    } lines[] = {{diameter, length, "Diameter"},        {counterDiameter, length, "CounterDiameter"},
                 {sinkDiameter, length, "CounterSunkDiameter"}, {depth, length, "Depth"},
                 {counterDepth, length, "CounterDepth"}, {coneAngle, angle, "Angle"},
                 {bottomAngle, angle, "BottomLimitAngle"}};
    for (const auto& l : lines)
      if (l.parm) AppendParameterLine(owner, l.parm, l.magnitude, l.key, ioText);

    int threaded = 0;
    hole->GetThreadType(threaded);
    if (!threaded) return S_OK;
    ZOVUnicodeString thread;
    ZOVISpecAttrAccess_var access(owner);
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleThreadDescription();
    if (access && access->HasAttribute(key) && access->TestAttributeValue(key)) access->GetStringValue(key, thread);
    if (thread.GetLengthInChar() > 0) ioText += Label("ThreadDescription") + "=" + thread + "\n";
    ZOVIVogParm_var threadDiameter, threadDepth, pitch;
    hole->GetThreadDiameter(threadDiameter);
    hole->GetThreadDepth(threadDepth);
    hole->GetThreadPitch(pitch);
    AppendParameterLine(owner, threadDiameter, length, "ThreadDiameter", ioText);
    AppendParameterLine(owner, threadDepth, length, "ThreadDepth", ioText);
    AppendParameterLine(owner, pitch, length, "ThreadPitch", ioText);
    const int side = hole->GetThreadSide();
    if (side == 0 || side == 1) ioText += Label("ThreadSide") + "=" + Label(side == 0 ? "RightSide" : "leftSide") + "\n";
    return S_OK;
  }
};

ZOVImplementClass(ZOVEHoleOnDemandDisplay, DataExtension, ZOVETTRSOnDemandDisplayAdapt, "Hole");
ZOVImplementTIE(ZOVITTRSOnDemandDisplay, ZOVEHoleOnDemandDisplay);
