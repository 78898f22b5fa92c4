// String-table ids of the messages that expressions, terms, functions, variables and the
// assignment show through showGeneratorError.
#pragma once

#include "generator/generator_messages.h"

enum ExpressionMessageId {
    msgConditionSyntax = 212,            // "Incorrect syntax for conditional statement"
    msgInvalidRelationalOperator = 213,  // "Invalid relational operator"
    msgOperatorOnStrings = 219,          // "Incorrect use of operator on strings"
    msgFindStrParameters = 224,          // "FINDSTR function requires 2 parameters"
    msgSubStrParameters = 225,           // "SUBSTR function requires either 2 or 3 parameters"
    msgInvalidObjectFile = 227,          // "Attempt to load invalid object file"
    msgInvalidObjectVariable = 229,      // "Invalid object variable name"
    msgCannotOpenProjectFile = 232,      // "Unable to open project file %s"
    msgParameterCount = 242,             // "Incorrect number of parameters for statement"
    msgCountUsingSyntax = 243,           // "Incorrect syntax for COUNT function with USING...WHERE clause"
    msgUndefinedVariable = 244,          // "Undefined user variable name"
    msgAssignmentSyntax = 245,           // "Incorrect syntax for ASSIGNMENT"
    msgLoopVariableType = 249,           // "Object variable type does not agree with Loop variable type"
    msgInvalidContainerVariable = 251,   // "Inavlid user-defined container variable"
    msgContainerTypeMismatch = 252,      // "Object type does not match container type"
    msgGetObjectSyntax = 258,            // "Incorrect syntax for GETOBJECT function"
    msgDivisionByZero = 264,             // "Division by zero"
    msgNestedTooDeeply = 266,            // "Expression nested too deeply"
};
