#ifndef ZOVIVogRelation_h
#define ZOVIVogRelation_h
// Knowledge relations: formulas (an expression of input parameters giving one output), the
// factor-and-offset relation (output = factor * input + offset, as the symmetry of a pad's two
// lengths) and design tables (a configuration row giving the associated parameters).
//
// A relation is a spec object. It drives its outputs while it is active: activation evaluates
// it, and so does every change of one of its inputs afterwards. Evaluation works on knowledge
// values (m, rad). An evaluation that fails (bad formula, input without value, division by zero,
// value refused by the output) leaves the outputs unchanged and makes the relation invalid; when
// it was started by an input change, the failure is raised as a ZOVZARNError through the
// knowledge error manager (ZOVLifErrorManager) and the change of the input stands.
//
// An output parameter has one driving relation at a time: a new relation on it replaces the
// former one, which then drives nothing. The relation holds its inputs; an output holds its
// driving relation.
#include "ZOVVogTypes.h"

// What can valuate a parameter (ZOVIVogParm::SetValuator): the relations of this engine.
#define ZOVIParmValuator_OPS(X) X(int, IsValuating, (ZOVIVogParm * iParm), (iParm))
#define ZOVIParmValuator_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIParmValuator_OPS(X)
ZOVDeclareInterface(ZOVIParmValuator, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIParmValuator_OPS, "")

#define ZOVIVogRelation_OPS(X)                                                                     \
  X(ZOVUnicodeString, GetName, (), ())                                                             \
  X(ZOVUnicodeString, GetComment, (), ())                                                          \
  X(ZOVUnicodeString, GetFamily, (), ())                                                           \
  /* The formula text ("a1*0.5"); for a factor-and-offset relation "a1*<factor>+<offset>"; empty \
     for a design table. */                                                                       \
  X(ZOVUnicodeString, GetBody, (), ())                                                             \
  /* Appends the inputs (in order) and the outputs. */                                            \
  X(HRESULT, GetInParameters, (ZOVListValZOVIVogParm_var & ioList), (ioList))                      \
  X(HRESULT, GetOutParameters, (ZOVListValZOVIVogParm_var & ioList), (ioList))                     \
  /* Evaluates now (active or not) and valuates the outputs: S_OK; E_FAIL with the reason in     \
     GetDiagnostic (validity false). */                                                           \
  X(HRESULT, Evaluate, (), ())                                                                     \
  /* True after a successful evaluation, or before any when the relation parsed. */               \
  X(ZOVVog::Boolean, IsValid, (), ())                                                              \
  /* Activation evaluates: S_OK and active; E_FAIL when the evaluation fails (stays inactive).   \
     E_FAIL too for a relation that drives nothing any more. */                                   \
  X(HRESULT, Activate, (), ())                                                                     \
  X(HRESULT, Deactivate, (), ())                                                                   \
  X(ZOVVog::Boolean, IsActivated, (), ())                                                          \
  /* Integer state of the relation, kept for its owner (the engine does not interpret it). */     \
  X(void, SetState, (int iState), (iState))                                                        \
  X(int, GetState, (), ())                                                                         \
  /* Takes the relation out of the model: it stops driving its outputs (which keep their values), \
     lets its inputs go and leaves its father, attributes and container. */                       \
  X(HRESULT, Remove, (), ())                                                                       \
  /* Puts a parameter in place of another among the inputs and outputs: S_OK; E_FAIL when the    \
     former one is not used; E_INVALIDARG for a null or foreign parameter. */                     \
  X(HRESULT, SubstituteParameter, (ZOVIVogParm * iOld, ZOVIVogParm * iNew), (iOld, iNew))          \
  /* Why the last parse or evaluation failed; empty when it did not. */                           \
  X(ZOVUnicodeString, GetDiagnostic, (), ())
#define ZOVIVogRelation_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogRelation_OPS(X)
ZOVDeclareInterface(ZOVIVogRelation, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogRelation_OPS, "")

#include "ZOVIVogParm.h"

#endif
