// The game's loading-bar functions. The loader asks the one it names (see
// loader.js) for each value of the loading screen by key, with the progress
// and the sizes in pixels; a key it does not know answers undefined, which
// leaves the loader's own default. Colours are numbers with red in the low
// byte (imgloadbar) or CSS colour texts (kelu_loadbar).
'use strict';

// Neutral greys with a 12-frame image strip, one frame per 75 ms.
function imgloadbar(key, progress, total, canvas_width, canvas_height, image_width, image_height) {
  switch (key) {
    case 'image_rect': {
      var frame_width = Math.floor(image_width / 12);
      return [(Math.floor(Date.now() / 75) % 12) * frame_width, 0, frame_width, image_height];
    }
    case 'background_color': return 2763306;
    case 'bar_background_color': return 2368056;
    case 'bar_foreground_color': return 16777215;
    case 'bar_border_color': return 16777215;
    case 'bar_width': return Math.round(canvas_width * 0.9) / (window.devicePixelRatio || 1);
    case 'bar_height': return 20;
    case 'bar_border_width': return 2;
    case 'bar_offset': return 10;
    default: return undefined;
  }
}

// The portal's colours with a 4-frame image strip, one frame per 500 ms.
function kelu_loadbar(key, progress, total, canvas_width, canvas_height, image_width, image_height) {
  switch (key) {
    case 'image_rect':
      return [(Math.floor(Date.now() / 500) % 4) * Math.floor(image_width / 4), 0, 0, 0];
    case 'background_color': return '#79FEE7';
    case 'bar_background_color': return '#79FEE7';
    case 'bar_foreground_color': return '#009CFF';
    case 'bar_border_color': return '#002B50';
    case 'bar_width': return Math.round(canvas_width * 0.6);
    case 'bar_height': return 20;
    case 'bar_border_width': return 2;
    case 'bar_offset': return 0;
    default: return undefined;
  }
}
