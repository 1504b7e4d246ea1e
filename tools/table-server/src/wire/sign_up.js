// Reads a sign-up of any variant, hosted or standalone, into who is asking and for what table.
import { Breach, SIGN_UPS } from './shapes.js';

const USUAL_SIZES = { deals: 2, pool: 101 };

const numberIn = (text) => Number(/\d+/.exec(text ?? '')?.[0] ?? 0);

function variantOf(event, data) {
  if (event === 'SIGNUP') return 'points';
  return data?.rummyType === 'Deal' ? 'deals' : 'pool';
}

/** Without the host app there is no account: the device stands in for the user, and there is no token. */
function isStandalone(variant, data) {
  return variant === 'points' ? data?.username !== undefined : data?.userId === data?.deviceId;
}

function checkToken(variant, data, auth) {
  const token = data.accessToken ?? data.acessToken;
  if (!token) throw new Breach('the sign-up has no token');
  if (auth.token !== token) throw new Breach("the connect packet does not hold the sign-up's token");
  if (variant !== 'points' && typeof auth.userId !== 'string') throw new Breach('the connect packet has no userId');
}

function seatsOf(variant, data) {
  const seats = Math.max(2, Math.min(data.maximumSeat ?? data.noOfPlayer, 6));
  // Points has layouts for 2, 4 and 6 seats only.
  return variant === 'points' ? seats + (seats % 2) : seats;
}

/** The number of deals, or the score at which a pool eliminates. */
function sizeOf(variant, data, options) {
  const asked = variant === 'deals' ? (options.deals ?? numberIn(data.dealType)) : numberIn(data.gamePoolType);
  return asked || USUAL_SIZES[variant];
}

export function readSignUp(event, body, auth, options) {
  const data = body?.data;
  const variant = variantOf(event, data);
  const standalone = isStandalone(variant, data);
  SIGN_UPS[variant === 'points' && standalone ? 'standalonePoints' : variant](body, 'the request');
  if (!standalone) checkToken(variant, data, auth);
  if (!data.userId) throw new Breach('the sign-up has no userId');
  return {
    // The client takes a nameless seat for an empty one.
    user: { id: data.userId, name: data.userName || data.username || 'Player', avatar: data.profilePic },
    wantsNewTable: data.fromBack === true,
    terms: {
      variant,
      lobbyId: data.lobbyId,
      gameId: String(data.gameId),
      seats: seatsOf(variant, data),
      size: sizeOf(variant, data, options),
      entryFee: Number(data.entryFee),
      commission: data.platformCommission ?? 0,
      allowsSplit: data.isSplit === true,
    },
  };
}
