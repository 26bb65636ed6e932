// Makes the compiled-in pictures available when linked from a static library.
#include <QtGlobal>

void velmoraInitAssets() { Q_INIT_RESOURCE(assets); }
