// The text a thread shows as a technological result on demand: its name, kind, description,
// placement, depth, diameter and pitch with their tolerances, nominal diameter and side.
#include "ZOVIAlias.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVITTRSOnDemandDisplay.h"
#include "ZOVIThread.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathVector.h"
#include "ZOVMsgCatalog.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtDisplayLineServices.h"
#include "ZOVPrtKnowledgeServices.h"

namespace {

// Builds the text line by line by appending to the caller's string, each line a catalog label, "="
// and the value. Absent, hidden or empty values give no line, so the set of lines varies with the
// thread. The kind and placement are written first, and that step also works out the nominal
// diameter, which is shown only after the parameters. An object that is no thread leaves the text
// as it was and still answers S_OK.
ZOVUnicodeString Label(const char* iKey) { return ZOVMsgCatalog::BuildMessage("ZOVTerTechDisplayAttributes", iKey); }

void AppendPlainLine(const char* iKey, const ZOVUnicodeString& iValue, ZOVUnicodeString& ioText) {
  ioText += Label(iKey) + "=" + iValue + "\n";
}

ZOVUnicodeString Triple(const ZOVMathVector& iVector) {
  double xyz[3];
  iVector.GetCoord(xyz);
  return FormatDisplayTriple(xyz);
}

}  // namespace

class ZOVEThreadOnDemandDisplay : public ZOVETTRSOnDemandDisplayAdapt {
  ZOVDeclareClass;

 public:
  HRESULT GetDisplayText(ZOVUnicodeString& ioText) override {
    ZOVIThread_var thread(GetImpl());
    if (!thread) return S_OK;
    ZOVBaseUnknown* owner = GetImpl();
    ZOVIAlias_var alias(owner);
    const ZOVUnicodeString name = alias ? alias->GetAlias() : ZOVUnicodeString();
    if (name.GetLengthInChar() > 0) AppendPlainLine("Name", name, ioText);
    ZOVISpecAttrAccess_var access(owner);
    ZOVIVogParm_var diameter, depth, pitch;
    GetHeldParm(access, ZOVKeySetPym::GetKeyThreadDiameter(), diameter);
    GetHeldParm(access, ZOVKeySetPym::GetKeyThreadDepth(), depth);
    GetHeldParm(access, ZOVKeySetPym::GetKeyThreadPitch(), pitch);
    const double nominal = AppendKindAndPlacement(thread, diameter, ioText);
    ZOVIVogMagnitude_var length(ZOVParmDictionary::LengthType());
    // The array's order is the order of the lines. It holds references, so the three parameters
    // above must outlive it.
    const struct {
      const ZOVIVogParm_var& parm;
      const char* key;
    } lines[] = {{depth, "Depth"}, {diameter, "Diameter"}, {pitch, "Pitch"}};
    for (const auto& l : lines)
      if (l.parm && !l.parm->IsHidden()) AppendParameterLine(owner, l.parm, length, l.key, ioText);
    AppendDimensionLine(owner, nominal, "NominalDiameter", length, ioText);
    // Starts at a value that is neither side, so a side left unwritten gives no line.
    int side = -1;
    thread->GetSide(side);
    const ZOVUnicodeString sideText = side == 0 ? Label("RightSide") : side == 1 ? Label("leftSide") : ZOVUnicodeString();
    if (sideText.GetLengthInChar() > 0) AppendPlainLine("ThreadSide", sideText, ioText);
    return S_OK;
  }

 private:
  // "Type", "ThreadDescription", "Origin" and "Direction" lines; answers the nominal diameter (0
  // without a placement on a cylindrical or conical support).
  double AppendKindAndPlacement(const ZOVIThread_var& iThread, const ZOVIVogParm_var& iDiameter,
                                ZOVUnicodeString& ioText) {
    ZOVIPrtThread_var priv(GetImpl());
    if (!priv) return 0.0;
    int kind = -1;
    iThread->GetThreadType(kind);
    if (kind == 0 || kind == 1) AppendPlainLine("Type", Label(kind == 0 ? "Thread" : "Tap"), ioText);
    ZOVIPrtThreadStandard_var standard(GetImpl());
    ZOVUnicodeString description;
    if (standard) standard->GetThreadDescription(description);
    if (description.GetLengthInChar() > 0) AppendPlainLine("ThreadDescription", description, ioText);
    ZOVISpecObject_var support;
    iThread->GetSupport(support);
    // Starts as the null vector: if no axis is written, its square norm stays 0 and the method
    // ends before the placement lines.
    ZOVMathVector third(0, 0, 0);
    priv->GetAxisDirection(third);
    if (!support || !iDiameter || third.SquareNorm() == 0.0) return 0.0;
    // The axis frame turned to the thread's direction; its second direction is shown.
    ZOVMathVector first, direction;
    priv->GetRadialDirection(first);
    priv->GetThreadDirection(direction);
    // Cross product: axis (0,0,1) and radial (1,0,0) give (0,1,0). A thread running against the
    // axis, direction (0,0,-1), has a negative dot product and shows (0,-1,0).
    ZOVMathVector second = third ^ first;
    if (direction * third < 0) second = second * -1.0;
    ZOVMathPoint origin;
    priv->GetPositionPoint(origin);
    double xyz[3];
    origin.GetCoord(xyz);
    AppendPlainLine("Origin", FormatDisplayTriple(xyz), ioText);
    AppendPlainLine("Direction", Triple(second), ioText);
    double d = 0.0;
    iDiameter->GetValue(d);
    // The stored value takes precedence over the one from GetValue when the parameter offers it.
    ZOVIParmAsStored_var stored(iDiameter.get());
    if (stored) d = stored->ValueStored();
    if (kind != 0) return d;
    ZOVISpecObject_var table;
    priv->GetStandardTable(table);
    // Kind 0 without a table takes nine tenths of the diameter: 10 gives 9.
    if (!table || !standard) return 0.9 * d;
    // The diameter goes in as the nominal value to look for, next to the description; the lookup
    // fills the minor diameter only when it finds a size.
    double nominal = d, minor = 0.0, pitch = 0.0;
    int row = 0;
    standard->FindValueInDesignTable(table, 0, description, nominal, minor, pitch, row);
    // With a table but no matching size the answer is 0 and not the nine-tenths estimate.
    return row ? minor : 0.0;
  }
};

ZOVImplementClass(ZOVEThreadOnDemandDisplay, DataExtension, ZOVETTRSOnDemandDisplayAdapt, "Thread");
ZOVImplementTIE(ZOVITTRSOnDemandDisplay, ZOVEThreadOnDemandDisplay);
