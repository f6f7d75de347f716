#pragma once
// The native/ headers hold Qt and the layer's inner workings; only the layer's own sources, built with
// VERDALIS_GUI_LAYER, may include them. Program code uses the public headers.
#ifndef VERDALIS_GUI_LAYER
#error "platform/gui/native/ headers belong to the GUI layer alone: include its public headers instead"
#endif
