// Labelled lines of on-demand display texts.
#include "ZOVPrtDisplayLineServices.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVMsgCatalog.h"

namespace {
// Builds display text line by line, with labels taken from a message catalog. Plain values are
// shown through a temporary dimension, so they get the same formatting as real parameters; a
// parameter's line is framed by its tolerances.
ZOVUnicodeString Label(const char* iKey) { return ZOVMsgCatalog::BuildMessage("ZOVTerTechDisplayAttributes", iKey); }
}  // namespace

ZOVUnicodeString FormatDisplayTriple(const double iXyz[3]) {
  ZOVUnicodeString text("(");
  for (int i = 0; i < 3; ++i) {
    ZOVUnicodeString n;
    // Adding 0.0 turns a negative zero into zero, which "%g" would print as "-0".
    n.BuildFromNum(iXyz[i] + 0.0, "%g");
    text += n + (i < 2 ? "," : ")");
  }
  return text;
}

HRESULT AppendDimensionLine(ZOVBaseUnknown* iObject, const double& iValue, ZOVUnicodeString iKey,
                            ZOVIVogMagnitude_var iMagnitude, ZOVUnicodeString& ioText) {
  if (!iMagnitude) return E_FAIL;
  ZOVIVogParm_var dimension = ZOVExtremeScaleServices::CreateVolatileDimension(iMagnitude.get(), iObject, 0.0);
  ZOVIParmAsStored_var stored(dimension.get());
  if (!stored) return E_FAIL;
  stored->ValuateStored(iValue);
  const ZOVUnicodeString shown = dimension->Show();
  // The text is appended after this last test, so a failed call leaves ioText unchanged.
  if (shown.GetLengthInChar() == 0) return E_FAIL;
  ioText += Label(iKey.ConvertToChar()) + "=" + shown + "\n";
  return S_OK;
}

HRESULT AppendParameterLine(ZOVBaseUnknown* iObject, ZOVIVogParm_var iParameter, ZOVIVogMagnitude_var iMagnitude,
                            ZOVString iKey, ZOVUnicodeString& ioText) {
  if (!iParameter) return E_INVALIDARG;
  ZOVIParmTolerance_var tolerance(iParameter.get());
  const double up = tolerance ? tolerance->GetUpTolerance() : 0.0;
  const double down = tolerance ? tolerance->GetDownTolerance() : 0.0;
  const std::string key = iKey.ConvertToChar();
  // The upper tolerance goes above the value and the lower one below; a zero tolerance gets no
  // line. Key "Depth" would use the labels "DepthUpTol", "Depth" and "DepthDownTol". A tolerance
  // line that fails is left out and the call still succeeds.
  if (up != 0.0) AppendDimensionLine(iObject, up, ZOVUnicodeString(key + "UpTol"), iMagnitude, ioText);
  ioText += Label(key.c_str()) + " = " + iParameter->Show() + "\n";
  if (down != 0.0) AppendDimensionLine(iObject, down, ZOVUnicodeString(key + "DownTol"), iMagnitude, ioText);
  return S_OK;
}
