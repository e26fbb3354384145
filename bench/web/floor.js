// Each animation frame: a navy clear, 23 sprite copies (the player, six monsters, sixteen shots,
// moving as the game's do) and the four parts of the status line as text, on a 2D canvas whose
// every game pixel is `factor` device pixels, smoothing off. The sprites are the game's own, made
// see-through once, at the start, where the game's transparent colour is.
'use strict';

const canvas = document.getElementById('canvas');
const layout = window.floorLayout;
canvas.width = layout.width;
canvas.height = layout.height;
Object.assign(canvas.style, { left: `${layout.left}px`, top: `${layout.top}px`,
  width: `${layout.cssWidth}px`, height: `${layout.cssHeight}px` });
const factor = layout.width / 800;

// A sprite of Data/ as a canvas, its transparent colour see-through.
async function sprite(name, transparent) {
  const image = new Image();
  image.src = `${name}.bmp`;
  await image.decode();
  const made = document.createElement('canvas');
  made.width = image.width;
  made.height = image.height;
  const context = made.getContext('2d');
  context.drawImage(image, 0, 0);
  const pixels = context.getImageData(0, 0, made.width, made.height);
  for (let i = 0; i < pixels.data.length; i += 4)
    if (transparent.every((c, j) => pixels.data[i + j] === c)) pixels.data[i + 3] = 0;
  context.putImageData(pixels, 0, 0);
  return made;
}

function draw(context, sprites, frame) {
  context.setTransform(factor, 0, 0, factor, 0, 0);
  context.imageSmoothingEnabled = false;
  context.fillStyle = '#000080';
  context.fillRect(0, 0, 800, 600);
  context.drawImage(sprites.player, 1 + (frame % 700), 2);
  for (let i = 0; i < 6; ++i)
    context.drawImage(sprites.monster, (i * 131 + frame) % 768, (i * 97 + frame) % 568);
  for (let i = 0; i < 16; ++i)
    context.drawImage(sprites.shot, (i * 53 + 4 * frame) % 784, 40 + i * 34);
  context.fillStyle = '#ff00ff';
  context.font = '13px monospace';
  context.textBaseline = 'top';
  context.fillText('Punkte:', 1, 1);
  context.fillText(String(frame % 100), 50, 1);
  context.fillText('Ammo:', 100, 1);
  context.fillText(String(50 - (frame % 50)), 150, 1);
}

(async () => {
  const sprites = {
    player: await sprite('Dude', [255, 0, 255]),
    monster: await sprite('monster1', [255, 0, 255]),
    shot: await sprite('blaster', [0, 0, 0]),
  };
  const context = canvas.getContext('2d');
  let frame = 0;
  const step = () => {
    draw(context, sprites, frame++);
    requestAnimationFrame(step);
  };
  requestAnimationFrame(step);
  window.floorDrawing = true;
})();
