// The floor that bench/web_cost.sh holds the game's page against: every animation frame the
// scene the game shows while it is played (a navy clear of the whole picture, 23 sprites
// drifting like the player, monsters and shots, the four texts of the status line), drawn on a
// 2D canvas whose backing store has exactly the device pixels it is shown across, without image
// smoothing. Nothing of the game runs here; whatever the game's page costs above this, its own
// way of drawing costs.
'use strict';

const sceneWidth = 800;
const sceneHeight = 600;
const canvas = document.getElementById('canvas');

// The picture's width in CSS pixels inside the window: the largest 4:3 that fits, whole in CSS
// pixels. On the phone and the tablet measured it is whole in device pixels too, as the game's
// page makes it wherever it can.
const pictureWidthWithin = (width, height) => 4 * Math.floor(Math.min(width, (height * 4) / 3) / 4);

const onDevicePixel = (css) => Math.floor(css * devicePixelRatio) / devicePixelRatio;

let context;
// Centred, as large as it fits; the backing store one pixel a device pixel. A new size resets
// the context's state, so smoothing is turned off and the scene's scale set each time.
function layOut() {
  const width = pictureWidthWithin(innerWidth, innerHeight);
  const height = (width * 3) / 4;
  Object.assign(canvas.style, {
    width: `${width}px`, height: `${height}px`,
    left: `${onDevicePixel((innerWidth - width) / 2)}px`,
    top: `${onDevicePixel((innerHeight - height) / 2)}px`,
  });
  canvas.width = Math.round(width * devicePixelRatio);
  canvas.height = Math.round(height * devicePixelRatio);
  context = canvas.getContext('2d', { alpha: false });
  context.imageSmoothingEnabled = false;
  context.setTransform(canvas.width / sceneWidth, 0, 0, canvas.height / sceneHeight, 0, 0);
}

// A small image drawn once, by `paint(context)`, into a canvas of its own.
function sprite(width, height, paint) {
  const image = document.createElement('canvas');
  image.width = width;
  image.height = height;
  paint(image.getContext('2d'));
  return image;
}

const playerImage = sprite(32, 32, (c) => {
  c.fillStyle = '#f0c090';
  c.fillRect(10, 2, 12, 10);
  c.fillStyle = '#2060e0';
  c.fillRect(8, 12, 16, 12);
  c.fillStyle = '#404040';
  c.fillRect(8, 24, 6, 8);
  c.fillRect(18, 24, 6, 8);
  c.fillRect(24, 14, 8, 4);
});
const monsterImage = sprite(32, 32, (c) => {
  c.fillStyle = '#20c020';
  c.beginPath();
  c.arc(16, 16, 14, 0, 2 * Math.PI);
  c.fill();
  c.fillStyle = '#ffffff';
  c.fillRect(8, 10, 6, 6);
  c.fillRect(18, 10, 6, 6);
  c.fillStyle = '#c00000';
  c.fillRect(10, 22, 12, 3);
});
const shotImage = sprite(16, 8, (c) => {
  c.fillStyle = '#ffff40';
  c.fillRect(0, 2, 16, 4);
  c.fillStyle = '#ff8000';
  c.fillRect(12, 0, 4, 8);
});

// One player walking down, six monsters drifting left, sixteen shots flying right: 23 sprites,
// as many as a busy moment of the game puts on the screen. Their moves wrap around the scene.
const things = [{ image: playerImage, x: 1, y: 2, dx: 0, dy: 3 }];
for (let i = 0; i < 6; ++i)
  things.push({ image: monsterImage, x: 300 + 80 * i, y: 60 + 85 * i, dx: -2 - (i % 3), dy: 0 });
for (let i = 0; i < 16; ++i)
  things.push({ image: shotImage, x: 40 + 48 * i, y: 40 + 33 * i, dx: 5, dy: 0 });

const wrap = (value, size) => ((value % size) + size) % size;
const statusTexts = [[1, 'Punkte:'], [50, '3'], [100, 'Ammo:'], [150, '47']];
const magenta = '#ff00ff';

function drawScene() {
  context.fillStyle = '#000080';
  context.fillRect(0, 0, sceneWidth, sceneHeight);
  for (const thing of things) {
    thing.x = wrap(thing.x + thing.dx, sceneWidth);
    thing.y = wrap(thing.y + thing.dy, sceneHeight);
    context.drawImage(thing.image, thing.x, thing.y);
  }
  context.fillStyle = magenta;
  context.font = '12px sans-serif';
  context.textBaseline = 'top';
  for (const [x, text] of statusTexts) context.fillText(text, x, 1);
  requestAnimationFrame(drawScene);
}

window.addEventListener('resize', layOut);
layOut();
requestAnimationFrame(drawScene);
