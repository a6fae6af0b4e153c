#pragma once

// Marks a text the front ends translate, with the context they look it up
// in; it stands for the text itself. Qt's lupdate reads it as
// QT_TRANSLATE_NOOP.
#define VARNEL_TRANSLATABLE(context, text) text
