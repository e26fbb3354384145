// Where the picture and the touch controls go while the controls show (touch-controls.js): on a
// screen held sideways, the picture in the middle with the d-pad in the bar on its left and the
// fire button in the bar on its right; held upright, the picture at the top and the controls
// below it; where the screen leaves no room beside or below the picture (a tablet's 4:3 screen),
// the controls over the picture's lower corners, translucent. Everything stays inside the
// screen's safe area (notches, rounded corners, the home bar), and the layout is made again as
// soon as the screen turns or changes size. The numbers go to CSS variables that touch.css uses.
'use strict';

(() => {
  const finger = 44;  // CSS pixels: no control is smaller across than a fingertip
  const smallestPad = 3 * finger;  // the d-pad is three arms across
  const largestPad = 240;
  const fireToPad = 0.7;
  // The picture may shrink this far to make room for the controls beside it, and no further.
  const smallestShare = 0.8;
  // Thumbs rest low on a screen held sideways: the controls' middles sit this far down.
  const thumbHeight = 0.6;

  const root = document.documentElement;
  // The safe area's insets, as the browser has them for this screen and orientation.
  const insets = document.createElement('div');
  insets.style.cssText = 'position: fixed; visibility: hidden; pointer-events: none; ' +
    'padding: env(safe-area-inset-top) env(safe-area-inset-right) ' +
    'env(safe-area-inset-bottom) env(safe-area-inset-left);';
  document.body.append(insets);

  function safeArea() {
    const style = getComputedStyle(insets);
    const [top, right, bottom, left] = [style.paddingTop, style.paddingRight, style.paddingBottom,
      style.paddingLeft].map((value) => parseFloat(value) || 0);
    return { x: left, y: top, width: innerWidth - left - right,
      height: innerHeight - top - bottom };
  }

  // The largest 4:3 picture inside the box, centred in it, whole in CSS and device pixels
  // (pictureWidthWithin, page.js): the game scales its picture to the canvas's own pixels, and a
  // canvas of a fractional size would be stretched again by the browser.
  function fitted(box) {
    const width = pictureWidthWithin(box.width, box.height);
    const height = (width * 3) / 4;
    return { x: box.x + (box.width - width) / 2, y: box.y + (box.height - height) / 2, width,
      height };
  }

  const clamp = (low, value, high) => Math.max(low, Math.min(value, high));

  function sideBySide(area, gap, padSize) {
    const whole = fitted(area);
    const bar = Math.max((area.width - whole.width) / 2, smallestPad + 2 * gap);
    const picture = fitted({ ...area, x: area.x + bar, width: area.width - 2 * bar });
    if (picture.width < smallestShare * whole.width) return null;
    const pad = Math.min(padSize, bar - 2 * gap);
    const fire = Math.min(fireToPad * padSize, bar - 2 * gap);
    const middle = area.y + area.height * thumbHeight;
    const top = (size) => clamp(area.y + gap, middle - size / 2, area.y + area.height - gap - size);
    return {
      picture,
      pad: { x: area.x + (bar - pad) / 2, y: top(pad), size: pad },
      fire: { x: area.x + area.width - (bar + fire) / 2, y: top(fire), size: fire },
      button: { right: innerWidth - area.x - area.width + gap, top: area.y + gap },
      overPicture: false,
    };
  }

  function stacked(area, gap, padSize) {
    const picture = { ...fitted(area), y: area.y };
    const below = area.height - picture.height;
    const pad = Math.min(padSize, below - 2 * gap, (area.width - 3 * gap) / (1 + fireToPad));
    if (pad < smallestPad) return null;
    const fire = fireToPad * pad;
    const middle = picture.y + picture.height + below / 2;
    return {
      picture,
      pad: { x: area.x + gap, y: middle - pad / 2, size: pad },
      fire: { x: area.x + area.width - gap - fire, y: middle - fire / 2, size: fire },
      button: { right: innerWidth - area.x - area.width + gap,
        top: picture.y + picture.height + gap },
      overPicture: false,
    };
  }

  function overlaid(area, gap, padSize) {
    const fire = fireToPad * padSize;
    const bottom = area.y + area.height - gap;
    return {
      picture: fitted(area),
      pad: { x: area.x + gap, y: bottom - padSize, size: padSize },
      fire: { x: area.x + area.width - gap - fire, y: bottom - fire, size: fire },
      button: { right: innerWidth - area.x - area.width + gap, top: area.y + gap },
      overPicture: true,
    };
  }

  function layOut() {
    if (!root.classList.contains('touch-controls')) return;
    const area = safeArea();
    const shorterSide = Math.min(innerWidth, innerHeight);
    const gap = Math.max(8, Math.round(0.03 * shorterSide));
    // Two fifths of a phone's width, larger on a tablet.
    const padSize = clamp(smallestPad, 0.4 * shorterSide, largestPad);
    const plan = (area.width > area.height ? sideBySide : stacked)(area, gap, padSize) ??
      overlaid(area, gap, padSize);
    const set = (name, value) => root.style.setProperty(name, `${Math.round(value)}px`);
    set('--picture-left', plan.picture.x);
    set('--picture-top', plan.picture.y);
    set('--picture-width', plan.picture.width);
    set('--picture-height', plan.picture.height);
    for (const control of ['pad', 'fire']) {
      set(`--${control}-left`, plan[control].x);
      set(`--${control}-top`, plan[control].y);
      set(`--${control}-size`, plan[control].size);
    }
    set('--button-right', plan.button.right);
    set('--button-top', plan.button.top);
    root.classList.toggle('touch-over-picture', plan.overPicture);
  }

  for (const type of ['resize', 'orientationchange']) window.addEventListener(type, layOut);
  // The controls coming or going (from the first touch, or a game controller) change the
  // picture's size while the window keeps its own: the page's layout and this one are made anew,
  // as when the window changes size, and the game follows the canvas's new size at its next pass.
  window.addEventListener('touchcontrolschange', () => window.dispatchEvent(new Event('resize')));
  layOut();
})();
