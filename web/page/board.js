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
// canvas, as one path of rectangles of whole device pixels filled at once
// (which the canvas draws without blending), and the tracings that made it
// are kept. Whatever comes after it is drawn in square tiles, each an image
// of its own, made when something is first drawn in it, the kept tracings
// drawn in it first; only the tiles drawn in since the last time are put
// on the canvas. So the page's start makes no image at all, and a move
// puts some thirty tiles of 64 pixels (twice as many of 32). One image the
// size of the canvas, filled and put whole, would touch twice the canvas's
// memory for the first time as the page starts.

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
  // lineRectangles(density, pen, width, height, from, to): the device pixels
  // of a line from board pixel `from` to `to`, one board pixel thick (`pen`
  // device pixels) in a canvas `width` × `height`, as x, y, width, height
  // quadruples, read before the next call; linePath(…): the same as a path's text.
  constructor(canvas, width, height, colour, { coverOutline, lineRectangles, linePath }) {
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
    this.letterPaths = new Map();  // each letter's LetterPath at the density
    this.coverOutline = coverOutline;
    this.lineRectangles = lineRectangles;
    this.linePath = linePath;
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
    this.letterPaths.clear();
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
    this.Draw(colour, (painter) => this.Trace(names, points, mark, painter));
  }

  // A label's text, its top-left corner at board pixel (x, y), a character
  // every `characterWidth` board pixels, as the board's font spaces them.
  WriteLabel(colour, text, x, y, characterWidth) {
    const characters = [...text];
    this.MakeLetterShapes(characters);
    this.Draw(colour, (painter) => {
      characters.forEach((character, i) => painter.Letter(character, x + i * characterWidth, y));
    });
  }

  // Draws in `colour` the lines and letters that `shape(painter)` gives the
  // painter: straight on the canvas until the first Show, in tiles after.
  Draw(colour, shape) {
    if (!this.shown) {
      this.DrawOnCanvas(colour, shape);
      return;
    }
    // The tiles made from now on must hold what was drawn straight on the canvas.
    for (const kept of this.onCanvas.splice(0)) this.DrawInTiles(...kept);
    this.DrawInTiles(colour, shape);
  }

  // The whole shape as one path, filled once: its edges all lie between
  // device pixels, so the fill covers each pixel wholly or not at all.
  DrawOnCanvas(colour, shape) {
    this.onCanvas.push([colour, shape]);
    const size = this.LineSize();
    let path = '';
    shape({
      Line: (from, to) => { path += this.linePath(...size, from, to); },
      Letter: (name, x, y) => {
        path += `M${Math.round(x * this.density)} ${Math.round(y * this.density)}${this.LetterPath(name)}`;
      },
    });
    this.context.fillStyle = CanvasStyle(colour);
    this.context.fill(new Path2D(path));
  }

  DrawInTiles(colour, shape) {
    const pixel = OpaquePixel(colour);
    const paint = (x, y, width, height) => {
      for (let row = y; row < y + height; row++) {
        for (let column = x; column < x + width; column++) this.Set(column, row, pixel);
      }
    };
    shape({
      Line: (from, to) => {
        const r = this.lineRectangles(...this.LineSize(), from, to);
        for (let i = 0; i < r.length; i += 4) paint(r[i], r[i + 1], r[i + 2], r[i + 3]);
      },
      Letter: (name, x, y) => this.Letter(name, x, y, paint),
    });
  }

  // What lineRectangles and linePath are told of the board, before a line's ends.
  LineSize() {
    return [this.density, this.pen, this.canvas.width, this.canvas.height];
  }

  // The triangle's lines and letters, given to the painter.
  Trace(names, points, mark, painter) {
    let pen = points[2];
    points.forEach((vertex, i) => {
      painter.Line(pen, vertex);
      painter.Letter(names[i], vertex[0] + 3, vertex[1] - 3);
      painter.Line([vertex[0] - 2, vertex[1]], [vertex[0] + 2, vertex[1]]);
      painter.Line([vertex[0], vertex[1] - 2], [vertex[0], vertex[1] + 2]);
      pen = vertex;
    });
    if (!mark) return;
    const [x, y] = points[mark.vertex], r = mark.radius;
    const corners = [[x - r, y], [x, y - r], [x + r, y], [x, y + r]];
    corners.forEach((corner, i) => painter.Line(corner, corners[(i + 1) % 4]));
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

  // The letter's top left corner at board pixel (x, y), in Courier New 15;
  // a rectangle for each run of its pixels in a row, inside the canvas.
  Letter(name, x, y, paint) {
    const left = Math.round(x * this.density), top = Math.round(y * this.density);
    const width = this.canvas.width, height = this.canvas.height;
    this.Runs(name, (runX, runY, length) => {
      const px = left + runX, py = top + runY;
      const from = Math.max(0, px), to = Math.min(width, px + length);
      if (py >= 0 && py < height && to > from) paint(from, py, to - from, 1);
    });
  }

  // The same runs as a path from the letter's top left corner, each run
  // placed from the one before: the same text wherever the letter goes.
  LetterPath(name) {
    let path = this.letterPaths.get(name);
    if (path !== undefined) return path;
    path = '';
    let x0 = 0, y0 = 0;
    this.Runs(name, (x, y, length) => {
      path += `m${x - x0} ${y - y0}h${length}v1h${-length}z`;
      [x0, y0] = [x, y];
    });
    this.letterPaths.set(name, path);
    return path;
  }

  // Each run of the letter's pixels in a row, from its top left corner:
  // visit(x, y, length).
  Runs(name, visit) {
    const shape = this.letters.get(name);
    let runX = 0, runY = 0, runLength = 0;
    for (let i = 0; i <= shape.length; i += 2) {
      const x = shape[i], y = shape[i + 1];  // past the end, undefined: the last run ends
      if (y === runY && x === runX + runLength) {
        runLength++;
        continue;
      }
      if (runLength > 0) visit(runX, runY, runLength);
      runX = x;
      runY = y;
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
