// String-table ids of the image files' messages. Their string-table script
// (resources/strings/images.rc) and the C++ both include this header; macros, because the resource
// compiler reads only the preprocessor's definitions.
#ifndef VELSANT_UI_IMAGES_IMAGE_MESSAGE_IDS_H
#define VELSANT_UI_IMAGES_IMAGE_MESSAGE_IDS_H

#define msgCannotOpenImageForReading 295
#define msgCannotOpenImageForWriting 296

#endif
