// The thread's painter: thread or tap, depth, standard with its description, diameter (only for a
// thread without standard), pitch and side. A source accepts targets whose support fits it.
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIThread.h"
#include "ZOVKeySetPym.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtPaintServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSemanticPainterAdapter.h"

namespace {

// The text of the thread's standard-type parameter; empty without one.
ZOVUnicodeString StandardOf(const ZOVIThread_var& iThread) {
  ZOVIPrtThread_var priv(iThread.get());
  ZOVIVogParm_var type;
  if (priv) priv->GetStandardType(type);
  ZOVUnicodeString name;
  if (type) type->GetValueAsString(name);
  return name;
}

bool HasNoStandard(const ZOVIThread_var& iThread) {
  return ZOVMsgCatalog::BuildMessage("SemanticPainter", "Thread.No_Std", {}, "").Compare(StandardOf(iThread)) != 0;
}

ZOVIVogParm_var Held(const ZOVIThread_var& iThread, ZOVISpecAttrKey* iKey) {
  ZOVIVogParm_var parm;
  GetHeldParm(ZOVISpecAttrAccess_var(iThread.get()), iKey, parm);
  return parm;
}

}  // namespace

class ZOVESemanticPainterThread : public ZOVPrtSemanticPainterAdapter {
  ZOVDeclareClass;

 public:
  unsigned char IsValidTargetFeature(const ZOVISpecObject_var& iTarget) override;
  HRESULT GetElementParameter(const ZOVBaseUnknown_var&, ZOVUnicodeString&, ZOVUnicodeString&) { return S_OK; }
  ZOVListValZOVUnicodeString GetPaintableAttributes() {
    if (HasNoStandard(ZOVIThread_var(GetImpl())))
      return ZOVPrtPaintServices::Names(
          {strThreadExplicitPolarity, strThread_Thdepth, strStandardType, "Diameter", strPitch, strRotationSide});
    return ZOVPrtPaintServices::Names({strThreadExplicitPolarity, strThread_Thdepth, strStandardType, strPitch, strRotationSide});
  }
  void Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames);
  HRESULT GetInterfaceName(ZOVUnicodeString& oName) {
    oName = "ZOVIThread";
    return S_OK;
  }

 private:
  void PaintDepth(const ZOVIThread_var& iSource, const ZOVIThread_var& iTarget);
  void PaintStandard(const ZOVIThread_var& iSource, const ZOVIThread_var& iTarget);
  void PaintLength(const ZOVIThread_var& iSource, const ZOVIThread_var& iTarget, ZOVISpecAttrKey* iKey,
                   void (ZOVIThread::*iGet)(double&), void (ZOVIThread::*iSet)(double));
};

ZOVImplementClass(ZOVESemanticPainterThread, CodeExtension, ZOVBaseUnknown, "Thread");
ZOVImplementTIE(ZOVISemanticPainter, ZOVESemanticPainterThread);

// A thread on a shaft paints onto a shaft of exactly its own support diameter; a tap onto a hole
// narrower than its nominal diameter (its own without standard, else the standard table's for its
// description, 0 when the table has no such row).
unsigned char ZOVESemanticPainterThread::IsValidTargetFeature(const ZOVISpecObject_var& iTarget) {
  ZOVIThread_var source(GetImpl());
  if (!source) return 0;
  int type = 0;
  source->GetThreadType(type);
  ZOVIPrtThread_var priv(source.get());
  ZOVISpecObject_var table;
  if (priv) priv->GetStandardTable(table);
  double reference = 0;
  if (HasNoStandard(source)) {
    source->GetDiameter(reference);
  } else if (ZOVIPrtThreadStandard_var standard{source.get()}) {
    ZOVIVogParm_var parm;
    ZOVUnicodeString description;
    standard->GetThreadDescription(parm);
    standard->GetThreadDescription(description);
    double minor = 0, pitch = 0;
    int row = 0;
    if (parm && table) standard->FindValueInDesignTable(table, 0, description, reference, minor, pitch, row);
    if (!row) reference = 0;
  }
  // A candidate that is no thread is refused (not thrown at).
  ZOVIPrtThread_var candidate(iTarget.get());
  if (!candidate) return 0;
  double d = 0;
  candidate->GetSupportDiameter(d);
  if (type == 0) {
    double own = 0;
    source->GetSupportDiameter(own);
    return own == d ? 1 : 0;
  }
  return d < reference ? 1 : 0;
}

void ZOVESemanticPainterThread::Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames) {
  using S = ZOVPrtPaintServices;
  ZOVIThread_var target(GetImpl()), source(iSource.get());
  if (!target || !source) return;
  for (int i = 1; i <= iNames.Size(); ++i) {
    const ZOVUnicodeString& name = iNames[i];
    if (S::Is(name, strThreadExplicitPolarity)) {
      int type = 0;
      source->GetThreadType(type);
      target->SetThreadType(type);
    } else if (S::Is(name, strStandardType)) {
      PaintStandard(source, target);
    } else if (S::Is(name, strThread_Thdepth)) {
      PaintDepth(source, target);
    } else if (S::Is(name, strRotationSide)) {
      int side = 0;
      source->GetSide(side);
      target->SetSide(side);
    } else if (S::Is(name, "Diameter")) {
      PaintLength(source, target, ZOVKeySetPym::GetKeyThreadDiameter(), &ZOVIThread::GetDiameter, &ZOVIThread::SetDiameter);
    } else if (S::Is(name, strPitch)) {
      PaintLength(source, target, ZOVKeySetPym::GetKeyThreadPitch(), &ZOVIThread::GetPitch, &ZOVIThread::SetPitch);
    }
  }
  S::UpdateTarget(GetImpl());
}

// The standard type, then the table (when the source has one) and the description.
void ZOVESemanticPainterThread::PaintStandard(const ZOVIThread_var& iSource, const ZOVIThread_var& iTarget) {
  if (ZOVIPrtThread_var target{iTarget.get()}) target->SetStandardType(StandardOf(iSource));
  ZOVUnicodeString description;
  ZOVIPrtThreadStandard_var(iSource.get())->GetThreadDescription(description);
  ZOVISpecObject_var table;
  ZOVIPrtThread_var(iSource.get())->GetStandardTable(table);
  if (table) ZOVIPrtThread_var(iTarget.get())->SetStandardTable(table);
  ZOVIPrtThreadStandard_var(iTarget.get())->SetThreadDescription(description);
}

// A depth given paints the source's; a depth up to the end of the support gives the target its own
// support's height; a depth up to a limit paints nothing.
void ZOVESemanticPainterThread::PaintDepth(const ZOVIThread_var& iSource, const ZOVIThread_var& iTarget) {
  int bottom = 0;
  iSource->GetBottomType(bottom);
  ZOVIVogParm_var s = Held(iSource, ZOVKeySetPym::GetKeyThreadDepth()), t = Held(iTarget, ZOVKeySetPym::GetKeyThreadDepth());
  if (bottom == 0) {
    iTarget->SetBottomType(0);
    ManageTargetMultipleValues(s, t);
    DeactivateParamRelation(t);
    double depth = 0;
    iSource->GetDepth(depth);
    iTarget->SetDepth(depth);
  } else if (bottom == 1) {
    double height = 0;
    ZOVIPrtThread_var(iTarget.get())->GetSupportHeight(height);
    DeactivateParamRelation(t);
    iTarget->SetBottomType(1);
    iTarget->SetDepth(height);
  }
}

void ZOVESemanticPainterThread::PaintLength(const ZOVIThread_var& iSource, const ZOVIThread_var& iTarget,
                                            ZOVISpecAttrKey* iKey, void (ZOVIThread::*iGet)(double&),
                                            void (ZOVIThread::*iSet)(double)) {
  double value = 0;
  ((*iSource).*iGet)(value);
  ((*iTarget).*iSet)(value);
  ManageTargetMultipleValues(Held(iSource, iKey), Held(iTarget, iKey));
  DeactivateParamRelation(Held(iTarget, iKey));
}
