/*
 * Computes parameter values from other parameters, either through a parsed expression or as factor
 * times input plus offset. Make links a relation to its inputs and output, and Activate runs
 * Evaluate, which wraps the subclass's Compute with the loop guard and the valid and diagnostic
 * state. Afterwards InputChanged evaluates again, as long as the relation is both active and in
 * the set. Inputs are referenced by the relation while outputs hold the relation, so taking it
 * apart detaches outputs first and then releases inputs.
 */
#include <algorithm>
#include <cmath>

#include "ZOVVogImpl.h"
#include "ZOVVogServices.h"
#include "ZOVVogText.h"
#include "ZOVZARNError.h"

#undef ZOV_FRAMEWORK_NAME
#define ZOV_FRAMEWORK_NAME "Knowledge"
ZOVImplementAbstractClass(ZOVVogFormula, Implementation, ZOVBaseUnknown, nullptr);
ZOVImplementAbstractClass(ZOVVogFactorOffset, Implementation, ZOVBaseUnknown, nullptr);

namespace {
// Called in the initializer list, so the types are declared before the ZOVSpecObject base is built
// with one of them.
const char* DeclaredType(const char* iType) {
  ZOVVogDeclareTypes();
  return iType;
}
std::string NameOf(ZOVVogParmImpl* iParm) { return iParm->ZOVSpecObject::GetName().str(); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Relation base

ZOVVogRelationImpl::ZOVVogRelationImpl(const char* iType, const ZOVUnicodeString& iName,
                                       const ZOVUnicodeString& iComment, const ZOVUnicodeString& iFamily)
    : ZOVSpecObject(DeclaredType(iType)), _comment(iComment.str()), _family(iFamily.str()) {
  ZOVSpecObject::SetName(iName);
}

ZOVVogRelationImpl::~ZOVVogRelationImpl() {
  // Outputs hold this relation: none is left when it goes.
  _outputs.clear();
  DropInputs();
}

ZOVVogRelationImpl* ZOVVogRelationImpl::From(ZOVBaseUnknown* iObject) {
  // A null or foreign object gives null, which the ZOVVogServices functions turn into
  // E_INVALIDARG.
  return iObject ? dynamic_cast<ZOVVogRelationImpl*>(iObject->GetBaseObject()) : nullptr;
}

ZOVUnicodeString ZOVVogRelationImpl::GetName() { return ZOVSpecObject::GetName(); }

HRESULT ZOVVogRelationImpl::GetInParameters(ZOVListValZOVIVogParm_var& ioList) {
  for (ZOVVogParmImpl* p : _inputs) ioList.Append(ZOVIVogParm_var(static_cast<ZOVIVogParm*>(p)));
  return S_OK;
}

HRESULT ZOVVogRelationImpl::GetOutParameters(ZOVListValZOVIVogParm_var& ioList) {
  for (ZOVVogParmImpl* p : _outputs) ioList.Append(ZOVIVogParm_var(static_cast<ZOVIVogParm*>(p)));
  return S_OK;
}

HRESULT ZOVVogRelationImpl::Evaluate() {
  // Valuating an output can run other code that lets this relation go; the local handle keeps it
  // alive until the state below is written.
  ZOVBaseUnknown_var self(static_cast<ZOVIVogRelation*>(this));
  // Reached when the output's new value comes back to this relation while Compute is still
  // running. Failing here stops the recursion.
  if (_evaluating) {
    _valid = false;
    _diagnostic = "the relation depends on its own output";
    return E_FAIL;
  }
  _evaluating = true;
  std::string why;
  bool ok = Compute(why);
  _evaluating = false;
  _valid = ok;
  _diagnostic = ok ? std::string() : why;
  return ok ? S_OK : E_FAIL;
}

HRESULT ZOVVogRelationImpl::Activate() {
  // _detached stays set once a driving relation has left the set, so adding it back does not make
  // it activable. A formula made without an output is never detached and can be activated again.
  if (!_inSet || _detached) {
    _diagnostic = _inSet ? "the relation drives nothing any more" : "the relation is not in the relation set";
    return E_FAIL;
  }
  if (_active) return S_OK;
  // The flag is set only after a successful evaluation, so a failed activation leaves the relation
  // inactive and deaf to input changes.
  if (FAILED(Evaluate())) return E_FAIL;
  _active = true;
  return S_OK;
}

HRESULT ZOVVogRelationImpl::Deactivate() {
  // Outputs stay attached: IsValuating still answers 1, but input changes no longer recompute
  // them.
  _active = false;
  return S_OK;
}

HRESULT ZOVVogRelationImpl::Remove() { return remove(0); }

HRESULT ZOVVogRelationImpl::remove(int iForCloseContext) {
  // Each output dropped below gives up its hold on this relation, so a handle is needed until the
  // base class's remove has returned.
  ZOVBaseUnknown_var self(static_cast<ZOVIVogRelation*>(this));
  _active = false;
  DropOutputs();
  DropInputs();
  return ZOVSpecObject::remove(iForCloseContext);
}

HRESULT ZOVVogRelationImpl::SubstituteParameter(ZOVIVogParm* iOld, ZOVIVogParm* iNew) {
  ZOVVogParmImpl* o = ZOVVogParmImpl::From(iOld);
  ZOVVogParmImpl* n = ZOVVogParmImpl::From(iNew);
  if (!o || !n) return E_INVALIDARG;
  bool asInput = std::find(_inputs.begin(), _inputs.end(), o) != _inputs.end();
  bool asOutput = HasOutput(o);
  // Membership is tested before the o == n shortcut, so S_OK for identical parameters still means
  // that the relation uses them.
  if (!asInput && !asOutput) return E_FAIL;
  if (o == n) return S_OK;
  ZOVBaseUnknown_var self(static_cast<ZOVIVogRelation*>(this));
  // The new links must not close a loop.
  if (asInput && OutputsFeed(n)) return E_FAIL;
  if (asOutput) {
    // Every check that can refuse comes before the first link is changed; a refused substitution
    // leaves the relation as it was.
    if (n->IsNumeric() != o->IsNumeric()) return E_FAIL;
    for (ZOVVogParmImpl* in : _inputs)
      if (in->DependsOn(n)) return E_FAIL;
  }
  if (asInput) {
    // The same parameter may fill several slots, and each slot owns one reference. The loop
    // therefore goes on after a match, and takes the new reference before giving back the old one.
    for (size_t i = 0; i < _inputs.size(); ++i)
      if (_inputs[i] == o) {
        static_cast<ZOVIVogParm*>(n)->AddRef();
        n->AddDependent(this);
        _inputs[i] = n;
        InputReplaced(i);
        static_cast<ZOVIVogParm*>(o)->Release();
      }
    o->RemoveDependent(this);
  }
  if (asOutput) {
    // The list is rewritten before the two calls below, so that HasOutput already answers for the
    // new parameter when they run.
    for (ZOVVogParmImpl*& out : _outputs)
      if (out == o) out = n;
    n->AttachValuator(this);
    o->DetachValuator(this);  // o is no longer in the list: it only lets this relation go
  }
  if (_active && _inSet) {
    // The links are already exchanged at this point, so a failed evaluation is reported as a
    // knowledge error and the substitution still returns S_OK.
    if (FAILED(Evaluate())) ZOVVogRaiseKnowledgeError("FormulaEvaluation", GetName(), self, 2);
  }
  return S_OK;
}

int ZOVVogRelationImpl::IsValuating(ZOVIVogParm* iParm) { return HasOutput(ZOVVogParmImpl::From(iParm)) ? 1 : 0; }

ZOVIVogRelation_var ZOVVogRelationImpl::GetLinkRelation() { return ZOVIVogRelation_var(static_cast<ZOVIVogRelation*>(this)); }

HRESULT ZOVVogRelationImpl::AddToSet() {
  // Only membership changes here; Activate must still be called for the relation to compute.
  _inSet = true;
  return S_OK;
}

HRESULT ZOVVogRelationImpl::RemoveFromSet() {
  ZOVBaseUnknown_var self(static_cast<ZOVIVogRelation*>(this));
  _active = false;
  _inSet = false;
  // Must be read before DropOutputs empties the list, otherwise the relation would never count as
  // detached.
  if (!_outputs.empty()) _detached = true;
  DropOutputs();
  return S_OK;
}

void ZOVVogRelationImpl::InputChanged() {
  // Changes that arrive while the relation is inactive are not remembered; the next Activate reads
  // the inputs afresh.
  if (!_active || !_inSet) return;
  ZOVBaseUnknown_var self(static_cast<ZOVIVogRelation*>(this));
  if (FAILED(Evaluate())) ZOVVogRaiseKnowledgeError("FormulaEvaluation", GetName(), self, 2);
}

void ZOVVogRelationImpl::ForgetOutput(ZOVVogParmImpl* iParm) {
  // Only forgets the pointer and does not call DetachValuator, unlike DropOutputs.
  _outputs.erase(std::remove(_outputs.begin(), _outputs.end(), iParm), _outputs.end());
}

bool ZOVVogRelationImpl::HasOutput(ZOVVogParmImpl* iParm) const {
  return iParm && std::find(_outputs.begin(), _outputs.end(), iParm) != _outputs.end();
}

bool ZOVVogRelationImpl::AddInput(ZOVVogParmImpl* iParm) {
  // Refuses an input that depends on one of the outputs. With no output yet there is nothing to
  // refuse but null, which is why the factories add inputs first.
  if (!iParm || OutputsFeed(iParm)) return false;
  static_cast<ZOVIVogParm*>(iParm)->AddRef();
  _inputs.push_back(iParm);
  iParm->AddDependent(this);
  return true;
}

bool ZOVVogRelationImpl::AddOutput(ZOVVogParmImpl* iParm) {
  if (!iParm || HasOutput(iParm)) return false;
  // The mirror of the check in AddInput: a parameter that an input is computed from cannot become
  // the output.
  for (ZOVVogParmImpl* in : _inputs)
    if (in->DependsOn(iParm)) return false;
  _outputs.push_back(iParm);
  iParm->AttachValuator(this);
  return true;
}

void ZOVVogRelationImpl::DropOutputs() {
  std::vector<ZOVVogParmImpl*> outputs;
  // The list is emptied before the calls, so a parameter that calls back into ForgetOutput or
  // HasOutput cannot disturb this loop.
  outputs.swap(_outputs);
  for (ZOVVogParmImpl* p : outputs) p->DetachValuator(this);
}

void ZOVVogRelationImpl::DropInputs() {
  std::vector<ZOVVogParmImpl*> inputs;
  inputs.swap(_inputs);
  // All links are cut before any reference is given back, because a release may destroy the
  // parameter.
  for (ZOVVogParmImpl* p : inputs) p->RemoveDependent(this);
  for (ZOVVogParmImpl* p : inputs) static_cast<ZOVIVogParm*>(p)->Release();
}

bool ZOVVogRelationImpl::OutputsFeed(ZOVVogParmImpl* iParm) const {
  for (ZOVVogParmImpl* o : _outputs)
    if (iParm->DependsOn(o)) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Formula

ZOVVogFormula::ZOVVogFormula(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                             const ZOVUnicodeString& iFamily)
    : ZOVVogRelationImpl(ZOVVogFormulaType, iName, iComment, iFamily) {}

ZOVVogFormula* ZOVVogFormula::Make(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                                   const ZOVUnicodeString& iFamily, ZOVVogParmImpl* iOutput,
                                   const std::vector<ZOVVogParmImpl*>& iInputs, const ZOVUnicodeString& iBody) {
  // Nulls are refused before anything is built; skipping one would shift the numbering of a1, a2
  // and so on.
  for (ZOVVogParmImpl* in : iInputs)
    if (!in) return nullptr;
  ZOVVogFormula* f = new ZOVVogFormula(iName, iComment, iFamily);
  // Fails only when the output is refused. A body that does not parse still yields a formula, one
  // that carries the error as its diagnostic and fails to evaluate.
  if (!f->Init(iOutput, iInputs, iBody)) {
    f->Release();
    return nullptr;
  }
  return f;
}

bool ZOVVogFormula::Init(ZOVVogParmImpl* iOutput, const std::vector<ZOVVogParmImpl*>& iInputs, const ZOVUnicodeString& iBody) {
  // Inputs go in before the output, so that AddOutput can check the output against all of them.
  for (ZOVVogParmImpl* in : iInputs) AddInput(in);
  if (iOutput) {
    if (!AddOutput(iOutput)) return false;
    _hasOutput = true;
  }
  _body = iBody.str();
  std::string error;
  const std::vector<ZOVVogParmImpl*>& inputs = _inputs;
  // Maps a name in the body to an input index, or -1 when unknown. Position wins over name: with
  // three inputs "a2" gives n = 2 and index 1, even if some parameter is itself called "a2". "a7"
  // is out of range and is then looked up as a parameter name, where case matters and the first
  // match wins.
  auto resolve = [&inputs](const std::string& iName) -> int {
    if (iName.size() >= 2 && (iName[0] == 'a' || iName[0] == 'A')) {
      size_t p = 1;
      int n = 0;
      while (p < iName.size() && iName[p] >= '0' && iName[p] <= '9' && n < 100000) n = n * 10 + (iName[p++] - '0');
      if (p == iName.size() && n >= 1 && n <= (int)inputs.size()) return n - 1;
    }
    for (size_t i = 0; i < inputs.size(); ++i)
      if (NameOf(inputs[i]) == iName) return (int)i;
    return -1;
  };
  if (!_expression.Parse(_body, resolve, error)) {
    _valid = false;
    _diagnostic = error;
  }
  return true;
}

bool ZOVVogFormula::Compute(std::string& oWhy) {
  if (!_expression.IsParsed()) {
    // Evaluate stores this text back as the diagnostic, so the parse error survives repeated
    // evaluations.
    oWhy = _diagnostic.empty() ? "bad formula" : _diagnostic;
    return false;
  }
  // Separates a formula that has lost its output, which fails, from one made without any, which
  // just keeps its result.
  if (_hasOutput && _outputs.empty()) {
    oWhy = "the formula drives nothing any more";
    return false;
  }
  std::vector<double> values(_inputs.size(), 0.0);
  // Only inputs named in the body are read; an unused one may lack a numeric value, and its slot
  // stays 0.
  for (int i : _expression.UsedInputs()) {
    if (i < 0 || i >= (int)_inputs.size() || FAILED(_inputs[i]->GetValue(values[i]))) {
      oWhy = "input a" + std::to_string(i + 1) + " has no numeric value";
      return false;
    }
  }
  double r = 0.0;
  if (!_expression.Evaluate(values, r, oWhy)) return false;
  if (!_outputs.empty()) {
    ZOVVogParmImpl* out = _outputs.front();
    if (FAILED(out->ValuateFromRelation(r))) {
      oWhy = "the value " + ZOVVogFormatNumber(r) + " is refused by " + NameOf(out);
      return false;
    }
  }
  // Set last, so a refused value leaves the previous result in place.
  _result = r;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Factor and offset

ZOVVogFactorOffset::ZOVVogFactorOffset(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                                       const ZOVUnicodeString& iFamily, double iFactor, double iOffset)
    : ZOVVogRelationImpl(ZOVVogFactorOffsetType, iName, iComment, iFamily), _factor(iFactor), _offset(iOffset) {}

ZOVVogFactorOffset* ZOVVogFactorOffset::Make(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                                             const ZOVUnicodeString& iFamily, ZOVVogParmImpl* iInput,
                                             ZOVVogParmImpl* iOutput, double iFactor, double iOffset) {
  if (!iInput || !iOutput || iInput == iOutput || !iInput->IsNumeric() || !iOutput->IsNumeric()) return nullptr;
  if (!std::isfinite(iFactor) || !std::isfinite(iOffset)) return nullptr;
  ZOVVogFactorOffset* r = new ZOVVogFactorOffset(iName, iComment, iFamily, iFactor, iOffset);
  // Cannot fail here: the input is not null and there is no output yet that could feed it.
  r->AddInput(iInput);
  if (!r->AddOutput(iOutput)) {
    r->Release();
    return nullptr;
  }
  return r;
}

ZOVUnicodeString ZOVVogFactorOffset::GetBody() {
  // Numbers are shown with at most 10 significant digits, while Compute uses the full values.
  // Factor 25.4 and offset 0 give "a1*25.4+0".
  return "a1*" + ZOVVogFormatNumber(_factor) + "+" + ZOVVogFormatNumber(_offset);
}

bool ZOVVogFactorOffset::Compute(std::string& oWhy) {
  if (_outputs.empty()) {
    oWhy = "the relation drives nothing any more";
    return false;
  }
  double v = 0.0;
  if (_inputs.empty() || FAILED(_inputs.front()->GetValue(v))) {
    oWhy = "input a1 has no numeric value";
    return false;
  }
  // With factor 2, offset 3 and input 5 the output receives 13. A result that overflows is stopped
  // by the finite test before it reaches the output.
  double r = _factor * v + _offset;
  ZOVVogParmImpl* out = _outputs.front();
  if (!std::isfinite(r) || FAILED(out->ValuateFromRelation(r))) {
    oWhy = "the value " + ZOVVogFormatNumber(r) + " is refused by " + NameOf(out);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Relation sets

HRESULT ZOVVogServices::AddToCurrentRelationSet(ZOVIVogRelation* iRelation, ZOVBaseUnknown*) {
  ZOVVogRelationImpl* r = ZOVVogRelationImpl::From(iRelation);
  return r ? r->AddToSet() : E_INVALIDARG;
}

HRESULT ZOVVogServices::RemoveFromRelationSet(ZOVIVogRelation* iRelation) {
  ZOVVogRelationImpl* r = ZOVVogRelationImpl::From(iRelation);
  return r ? r->RemoveFromSet() : E_INVALIDARG;
}

int ZOVVogServices::IsInRelationSet(ZOVIVogRelation* iRelation) {
  ZOVVogRelationImpl* r = ZOVVogRelationImpl::From(iRelation);
  return r && r->IsInSet() ? 1 : 0;
}
