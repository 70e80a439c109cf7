#include "ZOVVogExpression.h"

#include <algorithm>
#include <cmath>

#include "ZOVParmDictionary.h"
#include "ZOVVogText.h"

namespace {

enum Op {
  kNum, kInput, kNeg, kAdd, kSub, kMul, kDiv, kPow, kLT, kLE, kGT, kGE, kEQ, kNE,
  kSqrt, kAbs, kSin, kCos, kTan, kAsin, kAcos, kAtan, kFloor, kCeil, kMin, kMax
};

struct Function {
  const char* name;
  int op;
  int arity;  // -1: one or more
};
const Function kFunctions[] = {{"sqrt", kSqrt, 1}, {"abs", kAbs, 1},     {"sin", kSin, 1},     {"cos", kCos, 1},
                               {"tan", kTan, 1},   {"asin", kAsin, 1},   {"acos", kAcos, 1},   {"atan", kAtan, 1},
                               {"floor", kFloor, 1}, {"ceil", kCeil, 1}, {"min", kMin, -1},    {"max", kMax, -1}};

const size_t kMaxText = 4096;
const int kMaxDepth = 100;

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.'; }

class Parser {
 public:
  Parser(const std::string& iText, const ZOVVogExpression::Resolver& iResolve,
         std::vector<ZOVVogExpression::Node>& oNodes)
      : _s(iText), _resolve(iResolve), _nodes(oNodes) {}

  int Run() {
    int root = Comparison();
    if (root < 0) return -1;
    Blanks();
    if (_p < _s.size()) return Fail("unexpected '" + _s.substr(_p, 1) + "' at position " + std::to_string(_p + 1));
    return root;
  }
  std::string error;

 private:
  int Fail(const std::string& iWhy) {
    if (error.empty()) error = iWhy;
    return -1;
  }
  void Blanks() {
    while (_p < _s.size() && (_s[_p] == ' ' || _s[_p] == '\t' || _s[_p] == '\r' || _s[_p] == '\n')) ++_p;
  }
  bool Accept(const char* iToken) {
    Blanks();
    size_t n = std::char_traits<char>::length(iToken);
    if (_s.compare(_p, n, iToken) != 0) return false;
    _p += n;
    return true;
  }
  int Add(int iOp, int iA = -1, int iB = -1, double iValue = 0.0, int iInput = -1) {
    _nodes.push_back({iOp, iValue, iInput, iA, iB, {}});
    return (int)_nodes.size() - 1;
  }
  struct Depth {
    explicit Depth(int& d) : _d(d) { ++_d; }
    ~Depth() { --_d; }
    int& _d;
  };

  int Comparison() {
    int a = Sum();
    if (a < 0) return -1;
    static const struct {
      const char* token;
      int op;
    } kCompare[] = {{"<=", kLE}, {">=", kGE}, {"<>", kNE}, {"!=", kNE}, {"==", kEQ},
                    {"<", kLT},  {">", kGT},  {"=", kEQ}};
    for (auto& c : kCompare)
      if (Accept(c.token)) {
        int b = Sum();
        return b < 0 ? -1 : Add(c.op, a, b);
      }
    return a;
  }
  int Sum() {
    int a = Product();
    while (a >= 0) {
      if (Accept("+")) {
        int b = Product();
        a = b < 0 ? -1 : Add(kAdd, a, b);
      } else if (Accept("-")) {
        int b = Product();
        a = b < 0 ? -1 : Add(kSub, a, b);
      } else {
        break;
      }
    }
    return a;
  }
  int Product() {
    int a = Unary();
    while (a >= 0) {
      if (Accept("*")) {
        int b = Unary();
        a = b < 0 ? -1 : Add(kMul, a, b);
      } else if (Accept("/")) {
        int b = Unary();
        a = b < 0 ? -1 : Add(kDiv, a, b);
      } else {
        break;
      }
    }
    return a;
  }
  int Unary() {
    Depth d(_depth);
    if (_depth > kMaxDepth) return Fail("expression nested too deeply");
    if (Accept("-")) {
      int a = Unary();
      return a < 0 ? -1 : Add(kNeg, a);
    }
    if (Accept("+")) return Unary();
    int a = Primary();
    if (a >= 0 && Accept("^")) {
      int b = Unary();
      return b < 0 ? -1 : Add(kPow, a, b);
    }
    return a;
  }
  int Primary() {
    Blanks();
    if (_p >= _s.size()) return Fail(_s.empty() || ZOVVogTrim(_s).empty() ? "empty formula" : "unexpected end of formula");
    char c = _s[_p];
    if (c == '(') {
      ++_p;
      int a = Comparison();
      if (a < 0) return -1;
      if (!Accept(")")) return Fail("missing ')'");
      return a;
    }
    if ((c >= '0' && c <= '9') || c == '.') return Number();
    if (c == '`') {
      size_t end = _s.find('`', _p + 1);
      if (end == std::string::npos) return Fail("missing closing '`'");
      std::string name = _s.substr(_p + 1, end - _p - 1);
      _p = end + 1;
      return Name(name);
    }
    if (IsNameStart(c)) {
      size_t start = _p;
      while (_p < _s.size() && IsNameChar(_s[_p])) ++_p;
      std::string name = _s.substr(start, _p - start);
      Blanks();
      if (_p < _s.size() && _s[_p] == '(') return Call(name);
      return Name(name);
    }
    return Fail("unexpected '" + std::string(1, c) + "' at position " + std::to_string(_p + 1));
  }
  int Number() {
    double v = 0.0;
    size_t start = _p;
    if (!ZOVVogReadNumber(_s, _p, v, false)) return Fail("bad number at position " + std::to_string(start + 1));
    // A unit written against the number.
    size_t u = _p;
    while (u < _s.size() && (IsNameStart(_s[u]) || (unsigned char)_s[u] >= 0x80)) ++u;
    if (u > _p) {
      std::string unit = _s.substr(_p, u - _p);
      ZOVIVogUnit* found = ZOVParmDictionary::FindUnit(unit.c_str());
      if (!found) return Fail("unknown unit '" + unit + "'");
      v = found->ConvertToSI(v);
      _p = u;
    }
    return Add(kNum, -1, -1, v);
  }
  int Name(const std::string& iName) {
    int index = _resolve ? _resolve(iName) : -1;
    if (index >= 0) return Add(kInput, -1, -1, 0.0, index);
    if (iName == "PI" || iName == "pi") return Add(kNum, -1, -1, 3.14159265358979323846);
    return Fail("unknown name '" + iName + "'");
  }
  int Call(const std::string& iName) {
    const Function* f = nullptr;
    for (const Function& k : kFunctions)
      if (iName == k.name) f = &k;
    if (!f) return Fail("unknown function '" + iName + "'");
    Depth d(_depth);
    if (_depth > kMaxDepth) return Fail("expression nested too deeply");
    Accept("(");
    std::vector<int> args;
    if (!Accept(")")) {
      do {
        int a = Comparison();
        if (a < 0) return -1;
        args.push_back(a);
      } while (Accept(","));
      if (!Accept(")")) return Fail("missing ')' after the arguments of " + iName);
    }
    if ((f->arity > 0 && (int)args.size() != f->arity) || args.empty())
      return Fail("wrong number of arguments for " + iName);
    int n = Add(f->op, args[0]);
    _nodes[n].args = args;
    return n;
  }

  const std::string& _s;
  const ZOVVogExpression::Resolver& _resolve;
  std::vector<ZOVVogExpression::Node>& _nodes;
  size_t _p = 0;
  int _depth = 0;
};

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

}  // namespace

ZOVVogExpression::ZOVVogExpression() = default;
ZOVVogExpression::~ZOVVogExpression() = default;

bool ZOVVogExpression::Parse(const std::string& iText, const Resolver& iResolve, std::string& oError) {
  _nodes.clear();
  _root = -1;
  if (iText.size() > kMaxText) {
    oError = "formula longer than " + std::to_string(kMaxText) + " characters";
    return false;
  }
  Parser parser(iText, iResolve, _nodes);
  int root = parser.Run();
  if (root < 0) {
    _nodes.clear();
    oError = parser.error.empty() ? "bad formula" : parser.error;
    return false;
  }
  _root = root;
  oError.clear();
  return true;
}

bool ZOVVogExpression::Evaluate(const std::vector<double>& iInputs, double& oValue, std::string& oError) const {
  if (_root < 0) {
    oError = "formula not parsed";
    return false;
  }
  // Nodes are made after their operands: one pass in order computes every node.
  std::vector<double> v(_nodes.size(), 0.0);
  for (size_t i = 0; i < _nodes.size(); ++i) {
    const Node& n = _nodes[i];
    double a = n.a >= 0 ? v[n.a] : 0.0, b = n.b >= 0 ? v[n.b] : 0.0, r = 0.0;
    switch (n.op) {
      case kNum: r = n.value; break;
      case kInput:
        if (n.input < 0 || n.input >= (int)iInputs.size()) {
          oError = "input a" + std::to_string(n.input + 1) + " missing";
          return false;
        }
        r = iInputs[n.input];
        break;
      case kNeg: r = -a; break;
      case kAdd: r = a + b; break;
      case kSub: r = a - b; break;
      case kMul: r = a * b; break;
      case kDiv:
        if (b == 0.0) {
          oError = "division by zero";
          return false;
        }
        r = a / b;
        break;
      case kPow: r = std::pow(a, b); break;
      case kLT: r = (a < b && !Near(a, b)) ? 1.0 : 0.0; break;
      case kLE: r = (a < b || Near(a, b)) ? 1.0 : 0.0; break;
      case kGT: r = (a > b && !Near(a, b)) ? 1.0 : 0.0; break;
      case kGE: r = (a > b || Near(a, b)) ? 1.0 : 0.0; break;
      case kEQ: r = Near(a, b) ? 1.0 : 0.0; break;
      case kNE: r = Near(a, b) ? 0.0 : 1.0; break;
      case kSqrt:
        if (a < 0.0) {
          oError = "square root of a negative number";
          return false;
        }
        r = std::sqrt(a);
        break;
      case kAbs: r = std::fabs(a); break;
      case kSin: r = std::sin(a); break;
      case kCos: r = std::cos(a); break;
      case kTan: r = std::tan(a); break;
      case kAsin:
      case kAcos:
        if (a < -1.0 || a > 1.0) {
          oError = "arc sine or cosine of a number outside [-1, 1]";
          return false;
        }
        r = n.op == kAsin ? std::asin(a) : std::acos(a);
        break;
      case kAtan: r = std::atan(a); break;
      case kFloor: r = std::floor(a); break;
      case kCeil: r = std::ceil(a); break;
      case kMin:
      case kMax:
        r = v[n.args[0]];
        for (int arg : n.args) r = n.op == kMin ? std::min(r, v[arg]) : std::max(r, v[arg]);
        break;
      default: oError = "bad formula"; return false;
    }
    if (!std::isfinite(r)) {
      oError = "result is not a finite number";
      return false;
    }
    v[i] = r;
  }
  oValue = v[_root];
  return true;
}

std::vector<int> ZOVVogExpression::UsedInputs() const {
  std::vector<int> used;
  for (const Node& n : _nodes)
    if (n.op == kInput && std::find(used.begin(), used.end(), n.input) == used.end()) used.push_back(n.input);
  std::sort(used.begin(), used.end());
  return used;
}

void ZOVVogExpression::RemapInputs(const std::vector<int>& iMap) {
  for (Node& n : _nodes)
    if (n.op == kInput && n.input >= 0 && n.input < (int)iMap.size()) n.input = iMap[n.input];
}
