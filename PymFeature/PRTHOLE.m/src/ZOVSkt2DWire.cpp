// The 2D wire feature of hole profiles: its stored points and its wire body.
#include "ZOVSkt2DWire.h"

#include <cmath>
#include <memory>

#include "ZOVGeoFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"

ZOVImplementClass(ZOVSkt2DWire, DataExtension, ZOVBaseUnknown, "Skt2DWire");
ZOVImplementTIE(ZOVI2DWire, ZOVSkt2DWire);

namespace {

const int kFrame = 9;

// The stored list of reals (empty without value).
std::vector<double> ReadList(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  std::vector<double> values;
  if (!iAccess || !iKey || !iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return values;
  int n = iAccess->GetListSize(iKey);
  for (int i = 1; i <= n; ++i) values.push_back(iAccess->GetDouble(iKey, i));
  return values;
}

// Writes the list; the same values leave the attribute (and the wire's stamp) as they are.
HRESULT WriteList(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, const std::vector<double>& iValues) {
  if (ReadList(iAccess, iKey) == iValues) return S_OK;
  if (iAccess->TestAttributeValue(iKey)) iAccess->UnsetAttributeValue(iKey);
  for (double v : iValues)
    if (FAILED(iAccess->SetDouble(iKey, v, 0))) return E_FAIL;
  return S_OK;
}

}  // namespace

ZOVSkt2DWire::ZOVSkt2DWire() = default;
ZOVSkt2DWire::~ZOVSkt2DWire() = default;

HRESULT ZOVSkt2DWire::SetPoints(int iCount, const double* iPoints, unsigned char iMode) {
  if (iCount < 1 || !iPoints) return E_INVALIDARG;
  ZOVISpecAttrAccess_var access(this);
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* points = ZOVKeySetPym::GetKeySkt2DWirePts();
  if (!access->HasAttribute(points)) return E_FAIL;
  std::vector<double> values = ReadList(access, points);
  values.resize(kFrame, 0.0);
  values.insert(values.end(), iPoints, iPoints + 2 * iCount);
  if (FAILED(WriteList(access, points, values))) return E_FAIL;
  ZOVISpecAttrKey* mode = ZOVKeySetPym::GetKeySkt2DWireMode();
  if (access->TestAttributeValue(mode) && access->GetInteger(mode) == iMode) return S_OK;
  return access->SetInteger(mode, iMode);
}

HRESULT ZOVSkt2DWire::GetPoints(int& oCount, double** oPoints, unsigned char& oMode) {
  if (!oPoints) return E_INVALIDARG;
  ZOVISpecAttrAccess_var access(this);
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* points = ZOVKeySetPym::GetKeySkt2DWirePts();
  std::vector<double> values = ReadList(access, points);
  bool read = values.size() >= (size_t)kFrame;
  size_t rest = read ? values.size() - kFrame : 0;
  oCount = (int)(rest / 2);
  *oPoints = new double[rest > 0 ? rest : 1];
  for (size_t i = 0; i < rest; ++i) (*oPoints)[i] = values[kFrame + i];
  ZOVISpecAttrKey* mode = ZOVKeySetPym::GetKeySkt2DWireMode();
  bool modeRead = access->HasAttribute(mode) && access->TestAttributeValue(mode);
  if (modeRead) oMode = (unsigned char)access->GetInteger(mode);
  return read && modeRead ? S_OK : E_FAIL;
}

HRESULT ZOVSkt2DWire::SetPlane(const double* iOrigin, const double* iFirstDirection, const double* iSecondDirection) {
  if (!iOrigin || !iFirstDirection || !iSecondDirection) return E_INVALIDARG;
  ZOVISpecAttrAccess_var access(this);
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* points = ZOVKeySetPym::GetKeySkt2DWirePts();
  if (!access->HasAttribute(points)) return E_INVALIDARG;
  std::vector<double> values = ReadList(access, points);
  if (values.size() < (size_t)kFrame) values.assign(kFrame, 0.0);
  for (int i = 0; i < 3; ++i) {
    values[i] = iFirstDirection[i];
    values[3 + i] = iSecondDirection[i];
    values[6 + i] = iOrigin[i];
  }
  return WriteList(access, points, values);
}

ZOVBody_var ZOVPrtMake2DWireBody(ZOVBaseUnknown* iWire, ZOVGeoFactory* iFactory, ZOVTopData* iTopData) {
  ZOVISpecAttrAccess_var access(iWire);
  if (!access || !iFactory) return ZOVBody_var();
  std::vector<double> values = ReadList(access, ZOVKeySetPym::GetKeySkt2DWirePts());
  if (values.size() < (size_t)kFrame + 4) return ZOVBody_var();
  const ZOVMathVector first(values[0], values[1], values[2]), second(values[3], values[4], values[5]);
  const ZOVMathPoint origin(values[6], values[7], values[8]);
  const double threshold = ZOVToleranceServices(iFactory).GetToleranceForDistances();
  auto at = [&](size_t i) {
    return origin + values[kFrame + 2 * i] * first + values[kFrame + 2 * i + 1] * second;
  };
  const size_t count = (values.size() - kFrame) / 2;
  ZOVListPtrZOVCurve lines;
  for (size_t k = 0; k + 1 < count; ++k) {
    double du = std::fabs(values[kFrame + 2 * k] - values[kFrame + 2 * k + 2]);
    double dv = std::fabs(values[kFrame + 2 * k + 1] - values[kFrame + 2 * k + 3]);
    if (du <= threshold && dv <= threshold) continue;
    lines.Append(iFactory->CreateLine(at(k), at(k + 1)));
  }
  if (lines.Size() == 0) return ZOVBody_var();
  std::unique_ptr<ZOVTopWire> op(ZOVCreateTopWire(iFactory, iTopData, lines));
  ZOVBody_var wire;
  try {
    if (op) op->Run();
    if (op) wire = op->GetResult();
  } catch (ZOVError* e) {
    e->Flush();
  }
  // The wire's edges carry their own curves.
  for (ZOVCurve* line : lines) iFactory->Remove(line);
  return wire;
}
