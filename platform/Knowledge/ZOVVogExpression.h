#ifndef ZOVVogExpression_h
#define ZOVVogExpression_h
// Expressions of formulas: parsed once into a small tree, evaluated on the values of the inputs.
//
// Grammar (blanks between tokens are ignored):
//   expr    := sum [ ("<" | "<=" | ">" | ">=" | "==" | "=" | "<>" | "!=") sum ]
//   sum     := product { ("+" | "-") product }
//   product := unary { ("*" | "/") unary }
//   unary   := ("-" | "+") unary | power
//   power   := primary [ "^" unary ]
//   primary := number [unit] | name | name "(" expr { "," expr } ")" | "(" expr ")"
// A number may carry a length or angle unit ("5mm", "90deg"), which gives its SI value. A name
// is resolved by the caller to an input (a1..aN or a parameter's name); a name in backquotes may
// hold any character but a backquote. The constant PI and the functions sqrt, abs, min, max,
// sin, cos, tan, asin, acos, atan, floor and ceil are known. Nothing else is.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVVogExpression {
 public:
  // Answers the input index (0-based) of a name, or -1 when the name is unknown.
  typedef std::function<int(const std::string&)> Resolver;

  ZOVVogExpression();
  ~ZOVVogExpression();
  ZOVVogExpression(const ZOVVogExpression&) = delete;
  ZOVVogExpression& operator=(const ZOVVogExpression&) = delete;

  // Parses the text; on failure the expression is empty and oError says why.
  bool Parse(const std::string& iText, const Resolver& iResolve, std::string& oError);
  bool IsParsed() const { return _root >= 0; }
  // Evaluates on the input values; fails (oError) for a division by zero, a function outside its
  // domain, a missing input or a result that is not finite.
  bool Evaluate(const std::vector<double>& iInputs, double& oValue, std::string& oError) const;
  // Indices of the inputs the expression reads.
  std::vector<int> UsedInputs() const;
  // Renumbers inputs: index i becomes iMap[i] (for substituted or merged inputs).
  void RemapInputs(const std::vector<int>& iMap);

  struct Node {
    int op;          // see the .cpp
    double value;    // number
    int input;       // input index
    int a, b;        // operands (node indices), -1 when unused
    std::vector<int> args;
  };

 private:
  std::vector<Node> _nodes;
  int _root = -1;
};

#endif
