// The text a hole shows as a technological result on demand: its name, type, standard size,
// position, dimensions with their tolerances, and its thread.
#include "ZOVIAlias.h"
#include "ZOVIHole.h"
#include "ZOVIHoleLimit.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVITTRSOnDemandDisplay.h"
#include "ZOVKeySetPym.h"
#include "ZOVMsgCatalog.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtDisplayLineServices.h"

namespace {

// Appends the text line by line to the caller's string, each line a catalog label, an equals sign
// and a value. The geometric part comes first and needs the object to answer ZOVIHole; the thread
// part follows through ZOVINewHole and ends early when the hole is not threaded. Dimension lines
// go through AppendParameterLine, which gets the length or angle magnitude along with the
// parameter.
ZOVUnicodeString Label(const char* iKey) { return ZOVMsgCatalog::BuildMessage("ZOVTerTechDisplayAttributes", iKey); }

ZOVUnicodeString Triple(const double iXyz[3]) { return FormatDisplayTriple(iXyz); }

}  // namespace

class ZOVEHoleOnDemandDisplay : public ZOVETTRSOnDemandDisplayAdapt {
  ZOVDeclareClass;

 public:
  HRESULT GetDisplayText(ZOVUnicodeString& ioText) override {
    ZOVBaseUnknown* owner = GetImpl();
    ZOVIVogMagnitude_var length(ZOVParmDictionary::LengthType()), angle(ZOVParmDictionary::AngleType());
    // This handle lives only inside the block. An object without ZOVIHole skips the geometric
    // lines but still reaches the thread part, which asks for its own interface.
    if (ZOVIHole_var hole = ZOVIHole_var(owner)) {
      ZOVIAlias_var alias(owner);
      ioText += Label("Name") + "=" + (alias ? alias->GetAlias() : ZOVUnicodeString()) + "\n";
      // Every parameter in one call: null where the type has none.
      int type = -1, bottom = 0, threaded = 0, anchor = 0;
      ZOVIVogParm_var diameter, depth, bottomAngle, counterDiameter, counterDepth, coneAngle, sinkDiameter, threadDepth;
      hole->GetHoleParameters(type, bottom, threaded, anchor, diameter, depth, bottomAngle, counterDiameter, counterDepth,
                              coneAngle, sinkDiameter, threadDepth);
      static const char* const kTypes[] = {"Simple", "Tapered", "Counterbored", "Countersunk", "Counterdrilled"};
      // The type starts at -1, so the range test keeps the table from being read out of bounds
      // when the call sets no type. Type 3, for example, picks "Countersunk".
      ioText += Label("Type") + "=" + Label(type >= 0 && type <= 4 ? kTypes[type] : "") + "\n";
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
      // A bottom angle counts only for bottom 1. Clearing the handle makes the null test in the
      // loop below drop its line.
      if (bottom != 1) bottomAngle = nullptr;
      // The entries hold references to the handles above, not copies, so those handles must
      // outlive the table. The order of the entries is the order of the lines in the text.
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
    }

    ZOVINewHole_var hole(owner);
    int threaded = 0;
    if (hole) hole->GetThreadType(threaded);
    // The flag stays 0 when the object has no ZOVINewHole, so this return also guards the uses of
    // the handle below.
    if (!threaded) return S_OK;
    ZOVUnicodeString thread;
    if (ZOVIPrtThreadStandard_var standard = ZOVIPrtThreadStandard_var(owner)) standard->GetThreadDescription(thread);
    if (thread.GetLengthInChar() > 0) ioText += Label("ThreadDescription") + "=" + thread + "\n";
    ZOVIVogParm_var threadDiameter, threadDepth, pitch;
    hole->GetThreadDiameter(threadDiameter);
    hole->GetThreadDepth(threadDepth);
    hole->GetThreadPitch(pitch);
    AppendParameterLine(owner, threadDiameter, length, "ThreadDiameter", ioText);
    AppendParameterLine(owner, threadDepth, length, "ThreadDepth", ioText);
    AppendParameterLine(owner, pitch, length, "ThreadPitch", ioText);
    const int side = hole->GetThreadSide();
    // A side other than 0 or 1 gets no line.
    if (side == 0 || side == 1) ioText += Label("ThreadSide") + "=" + Label(side == 0 ? "RightSide" : "leftSide") + "\n";
    return S_OK;
  }
};

ZOVImplementClass(ZOVEHoleOnDemandDisplay, DataExtension, ZOVETTRSOnDemandDisplayAdapt, "Hole");
ZOVImplementTIE(ZOVITTRSOnDemandDisplay, ZOVEHoleOnDemandDisplay);
