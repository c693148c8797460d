'use strict';
// The drawing board, TableauBleu. The triangle is drawn pixel by pixel into
// the canvas's own image, in whole device pixels: the canvas's lines and
// letters would blend their edges into the navy, and then a tracing in navy
// could not wipe out exactly what the same tracing in yellow drew. So the
// board holds nothing but navy and yellow, at any scale and pixel density.
//
// Coordinates given to it are board pixels (359 × 260); one board pixel
// covers `density` device pixels each way.
//
// The first picture after the board is filled is drawn straight on the
// canvas, in rectangles of whole device pixels (which the canvas draws
// without blending), and the tracings that made it are kept. Whatever comes
// after it is drawn in square tiles, each an image of its own, made when
// something is first drawn in it, the kept tracings drawn in it first; only
// the tiles drawn in since the last time are put on the canvas. So the
// page's start makes no image at all, and a move puts some thirty tiles of
// 64 pixels (twice as many of 32). One image the size of the canvas, filled
// and put whole, would touch twice the canvas's memory for the first time
// as the page starts.

const kTileShift = 6;
const kTile = 1 << kTileShift;  // device pixels each way
const kTileMask = kTile - 1;

// The exercise's colours are 0x00BBGGRR; the image's pixels, read as
// little-endian 32-bit words, are 0xAABBGGRR.
function OpaquePixel(colour) {
  return (0xff000000 | colour) >>> 0;
}

function CanvasStyle(colour) {
  return `rgb(${colour & 0xff}, ${(colour >> 8) & 0xff}, ${(colour >> 16) & 0xff})`;
}

class PixelBoard {
  // coverOutline(outline, size): the device pixels one of kBoardGlyphs's
  // outlines covers at `size` pixels an em, in MakeLetterShapes's pairs.
  constructor(canvas, width, height, colour, coverOutline) {
    this.canvas = canvas;
    this.width = width;
    this.height = height;
    this.ground = OpaquePixel(colour);
    this.groundStyle = CanvasStyle(colour);
    // The board is written pixel by pixel (putImageData): a canvas kept in
    // memory takes that as it is, where WebKitGTK's accelerated one crashed
    // its web process about once in 2,000 moves.
    this.context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    this.letters = new Map();
    this.coverOutline = coverOutline;
    this.density = 0;  // no image until the first Resize
  }

  // A fresh image for `density` device pixels a board pixel, blank: the
  // caller paints it afresh (Fill, then the triangle), its one fill.
  Resize(density) {
    this.density = density;
    this.pen = Math.max(1, Math.round(density));
    this.canvas.width = Math.max(1, Math.round(this.width * density));
    this.canvas.height = Math.max(1, Math.round(this.height * density));
    this.columns = Math.ceil(this.canvas.width / kTile);
    this.rows = Math.ceil(this.canvas.height / kTile);
    this.tiles = new Array(this.columns * this.rows);
    this.drawn = [];  // the tiles drawn in since the last Show, each once
    this.isDrawn = new Uint8Array(this.columns * this.rows);
    this.letters.clear();
  }

  // The whole board in its colour, on the canvas at once; the tiles are
  // made afresh, in that colour, as they are drawn in again.
  Fill() {
    this.context.fillStyle = this.groundStyle;
    this.context.fillRect(0, 0, this.canvas.width, this.canvas.height);
    this.tiles.fill(undefined);
    this.drawn.length = 0;
    this.isDrawn.fill(0);
    this.onCanvas = [];  // what was drawn straight on the canvas, until the first Show: [colour, shape]
    this.shown = false;
  }

  // Draws triangle ABC as the exercise always has: the sides CA, AB, BC,
  // each vertex's letter just right of it and reaching down past it, and a
  // plus mark 5 board pixels across centred on it.
  // `mark`, when a vertex is held without a pointer on it: {vertex, radius},
  // a diamond around that vertex, its corners `radius` board pixels away.
  TraceTriplet(colour, names, points, mark = null) {
    this.MakeLetterShapes(names);
    this.Draw(colour, (paint) => this.Trace(names, points, mark, paint));
  }

  // A label's text, its top-left corner at board pixel (x, y), a character
  // every `characterWidth` board pixels, as the board's font spaces them.
  WriteLabel(colour, text, x, y, characterWidth) {
    const characters = [...text];
    this.MakeLetterShapes(characters);
    this.Draw(colour, (paint) => {
      characters.forEach((character, i) => this.Letter(character, x + i * characterWidth, y, paint));
    });
  }

  // Draws in `colour` the device pixels that `shape(paint)` gives paint in
  // rectangles: straight on the canvas until the first Show, in tiles after.
  Draw(colour, shape) {
    if (!this.shown) {
      this.DrawOnCanvas(colour, shape);
      return;
    }
    // The tiles made from now on must hold what was drawn straight on the canvas.
    for (const kept of this.onCanvas.splice(0)) this.DrawInTiles(...kept);
    this.DrawInTiles(colour, shape);
  }

  DrawOnCanvas(colour, shape) {
    this.onCanvas.push([colour, shape]);
    this.context.fillStyle = CanvasStyle(colour);
    shape((x, y, width, height) => this.context.fillRect(x, y, width, height));
  }

  DrawInTiles(colour, shape) {
    const pixel = OpaquePixel(colour);
    shape((x, y, width, height) => {
      for (let row = y; row < y + height; row++) {
        for (let column = x; column < x + width; column++) this.Set(column, row, pixel);
      }
    });
  }

  // The triangle's device pixels, in rectangles, each given to
  // paint(x, y, width, height).
  Trace(names, points, mark, paint) {
    let pen = points[2];
    points.forEach((vertex, i) => {
      this.Line(pen, vertex, paint);
      this.Letter(names[i], vertex[0] + 3, vertex[1] - 3, paint);
      this.Line([vertex[0] - 2, vertex[1]], [vertex[0] + 2, vertex[1]], paint);
      this.Line([vertex[0], vertex[1] - 2], [vertex[0], vertex[1] + 2], paint);
      pen = vertex;
    });
    if (!mark) return;
    const [x, y] = points[mark.vertex], r = mark.radius;
    const corners = [[x - r, y], [x, y - r], [x + r, y], [x, y + r]];
    corners.forEach((corner, i) => this.Line(corner, corners[(i + 1) % 4], paint));
  }

  // Puts on screen the tiles drawn in since the last time.
  Show() {
    this.shown = true;
    for (const index of this.drawn) {
      const column = index % this.columns, row = (index - column) / this.columns;
      this.context.putImageData(this.tiles[index].image, column * kTile, row * kTile);
      this.isDrawn[index] = 0;
    }
    this.drawn.length = 0;
  }

  // Device pixel (x, y), inside the canvas.
  Set(x, y, pixel) {
    const index = (y >> kTileShift) * this.columns + (x >> kTileShift);
    const tile = this.tiles[index] ?? this.MakeTile(index);
    tile.pixels[((y & kTileMask) << kTileShift) | (x & kTileMask)] = pixel;
    if (!this.isDrawn[index]) {
      this.isDrawn[index] = 1;
      this.drawn.push(index);
    }
  }

  // A tile in the board's colour.
  MakeTile(index) {
    const image = this.context.createImageData(kTile, kTile);
    const tile = this.tiles[index] = { image, pixels: new Uint32Array(image.data.buffer) };
    tile.pixels.fill(this.ground);
    return tile;
  }

  // From the middle of one board pixel to the middle of another, one board
  // pixel thick (`pen` device pixels) and reaching half a pen beyond its
  // ends, as a square pen drawn along it would. It walks the line along its
  // longer axis, one device pixel a step, and covers `pen` pixels across it
  // at each step; steps that cover the same pixels across make one rectangle.
  Line(from, to, paint) {
    const d = this.density;
    let x0 = (from[0] + 0.5) * d, y0 = (from[1] + 0.5) * d;
    let x1 = (to[0] + 0.5) * d, y1 = (to[1] + 0.5) * d;
    const steep = Math.abs(y1 - y0) > Math.abs(x1 - x0);
    if (steep ? y1 < y0 : x1 < x0) [x0, y0, x1, y1] = [x1, y1, x0, y0];
    const [a0, b0, a1, b1] = steep ? [y0, x0, y1, x1] : [x0, y0, x1, y1];
    const majorEnd = steep ? this.canvas.height : this.canvas.width;
    const minorEnd = steep ? this.canvas.width : this.canvas.height;
    const pen = this.pen, half = pen / 2;
    const slope = a1 === a0 ? 0 : (b1 - b0) / (a1 - a0);
    const first = Math.max(0, Math.round(a0 - half)), last = Math.min(majorEnd, Math.round(a1 + half));
    let start = first, low = NaN, high = NaN;  // the rectangle so far: steps from start, pixels low to high across
    for (let a = first; a <= last; a++) {
      let from = NaN, to = NaN;
      if (a < last) {
        const along = a + 0.5 < a0 ? a0 : a + 0.5 > a1 ? a1 : a + 0.5;  // the pen stays square beyond the ends
        const b = Math.round(b0 + (along - a0) * slope - half);
        from = b < 0 ? 0 : b;
        to = b + pen < minorEnd ? b + pen : minorEnd;
      }
      if (from === low && to === high) continue;
      if (high > low) {
        if (steep) paint(low, start, high - low, a - start);
        else paint(start, low, a - start, high - low);
      }
      start = a;
      low = from;
      high = to;
    }
  }

  // The letter's top left corner at board pixel (x, y), in Courier New 15;
  // its pixels in rows, one rectangle for each run of them.
  Letter(name, x, y, paint) {
    const shape = this.letters.get(name);
    const left = Math.round(x * this.density), top = Math.round(y * this.density);
    const width = this.canvas.width, height = this.canvas.height;
    let runX = NaN, runY = NaN, runLength = 0;
    for (let i = 0; i <= shape.length; i += 2) {
      const px = left + shape[i], py = top + shape[i + 1];  // past the end, NaN: the last run ends
      if (py === runY && px === runX + runLength) {
        runLength++;
        continue;
      }
      const from = Math.max(0, runX), to = Math.min(width, runX + runLength);
      if (runY >= 0 && runY < height && to > from) paint(from, runY, to - from, 1);
      runX = px;
      runY = py;
      runLength = 1;
    }
  }

  // For each letter not yet known, the device pixels it covers, as (x, y)
  // pairs from its top left corner, each pixel either in or out: from the
  // board font's outline the page was built with, or else the canvas's own
  // drawing in that font.
  MakeLetterShapes(names) {
    const missing = [...new Set(names)].filter((name) => !this.letters.has(name));
    const size = 15 * this.density;
    for (const name of missing) {
      const outline = kBoardGlyphs.outlines[name];
      const shape = outline ? this.coverOutline(outline, size) : [];
      if (shape.length > 0) this.letters.set(name, shape);
    }
    this.DrawLetterShapes(missing.filter((name) => !this.letters.has(name)));
  }

  // The font's own drawing of each letter, side by side, an em apart, on one
  // scratch canvas read back once: each canvas made, sized and read costs
  // about as much as the drawing.
  DrawLetterShapes(names) {
    if (names.length === 0) return;
    const size = 15 * this.density;
    this.scratch ??= document.createElement('canvas').getContext('2d', { willReadFrequently: true });
    const context = this.scratch, scratch = context.canvas;
    const font = `${size}px "Courier New", "Liberation Mono", "Cousine", monospace`;
    context.font = font;
    const boxes = [];
    let right = 0;
    for (const name of names) {
      const metrics = context.measureText(name);
      const width = Math.ceil(metrics.width) + 2;
      boxes.push({ name, left: right, width, ascent: Math.round(metrics.fontBoundingBoxAscent ?? size * 0.83) });
      right += width + Math.ceil(size);
    }
    scratch.width = Math.max(1, right);
    scratch.height = Math.max(1, Math.ceil(size * 1.2) + 2);
    context.font = font;  // resizing the canvas forgot it
    context.fillStyle = '#fff';
    for (const box of boxes) context.fillText(box.name, box.left, box.ascent);
    const alpha = context.getImageData(0, 0, scratch.width, scratch.height).data;
    for (const box of boxes) {
      const shape = [];
      for (let y = 0; y < scratch.height; y++) {
        for (let x = 0; x < box.width; x++) {
          if (alpha[(y * scratch.width + box.left + x) * 4 + 3] >= 128) shape.push(x, y);
        }
      }
      this.letters.set(box.name, shape);
    }
  }
}
