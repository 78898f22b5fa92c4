// String-table ids of the generator's messages: the run, the driver library, the statements, the
// expressions and the driver manager. Its string-table script (resources/strings/generator.rc)
// and its C++ both include this header, so each id is written once; they are macros because the
// resource compiler reads only the preprocessor's definitions.
#ifndef VELSANT_GENERATOR_GENERATOR_MESSAGE_IDS_H
#define VELSANT_GENERATOR_GENERATOR_MESSAGE_IDS_H

#define msgGenerationNotSupported 116
#define msgUnableToOpenFile 124
#define msgReplaceExistingFile 125
#define msgOutputNotOpen 200
#define msgUnbalancedDelimiters 201
#define msgConditionSyntax 212
#define msgInvalidRelationalOperator 213
#define msgProtectBlockSyntax 217
#define msgOperatorOnStrings 219
#define msgUnexpectedEnd 220
#define msgRestoreAfterAbort 223
#define msgFindStrParameters 224
#define msgSubStrParameters 225
#define msgInvalidObjectFile 227
#define msgInvalidObjectVariable 229
#define msgCannotOpenProjectFile 232
#define msgLoopSyntax 233
#define msgLoopWhereSyntax 234
#define msgInvalidContainerName 235
#define msgListSyntax 239
#define msgListWhereSyntax 240
#define msgParameterCount 242
#define msgCountUsingSyntax 243
#define msgUndefinedVariable 244
#define msgAssignmentSyntax 245
#define msgLoopVariableType 249
#define msgInvalidContainerVariable 251
#define msgContainerTypeMismatch 252
#define msgConfirmDelete 254
#define msgGetObjectSyntax 258
#define msgNoDriversFound 261
#define msgUnableToOpenLibrary 262
#define msgNoDriverOfName 263
#define msgDivisionByZero 264
#define msgNestedTooDeeply 266
#define msgBackupFailed 268
// Ids the system adds beside those of the generator's statements, from 280 on.
#define msgOrphanedBlocksKept 280

#endif
